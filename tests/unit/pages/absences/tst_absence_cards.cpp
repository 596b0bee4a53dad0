// What the entry cards and the detail card show for a record, and the detail card's button.
#include "absence_component_model.h"
#include "absence_entries_model.h"
#include "page_fixture.h"
#include "pages/pages.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins the pill's text colour and background, both as #AARRGGBB hex, into one string, so that
// each row compares both colours in a single check.
QString colours(const QColor &text, const QColor &background) {
    return text.name(QColor::HexArgb) + u" on "_s + background.name(QColor::HexArgb);
}

// Expected pill strings per record kind, named by their look. cyan is an excused absence and
// magenta an open one. violetOnMagenta is a joker day in the list and violetOnPink a joker day on
// the detail card. blue is a school event, and orange is a late arrival and the fallback.
const QString cyan = u"#ff02fff4 on #4c02fff4"_s;
const QString magenta = u"#ffce035f on #4cce035f"_s;
const QString violetOnMagenta = u"#ffd43eed on #4cce035f"_s;
const QString violetOnPink = u"#ffd43eed on #54ce039f"_s;
const QString blue = u"#ff0f82d2 on #ff030e43"_s;
const QString orange = u"#ffc96f46 on #ff521e08"_s;

} // namespace

// Covers AbsenceEntriesModel rows for both lists and AbsenceComponentModel's colours, time text
// and excuse button.
class TestAbsenceCards : public QObject {
    Q_OBJECT

private slots:
    void listPills_data();
    void listPills();
    void detailCard_data();
    void detailCard();
    void excuseButtonOpensTheSheetAndWaitsForIt();
};

// The list column chooses which flags count: isExcused in the absences list, isJokerday and
// isSchoolEvent in the other list.
void TestAbsenceCards::listPills_data() {
    QTest::addColumn<int>("list"); // 0 "Absenzen", 1 "Andere"
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<QStringList>("texts"); // course, date, status

    const QStringList texts{u"Chemie"_s, u"01.12.2026"_s, u"offen"_s};
    const QByteArray base = R"("Kurs_Anlass":"Chemie","Datum":"01.12.2026","Status":"offen")";
    // Only a JSON true in isExcused gives the excused colours. A missing flag or the string "true"
    // falls back to the open colours.
    QTest::newRow("excused absence") << 0 << "{" + base + R"(,"isExcused":true})" << cyan << texts;
    QTest::newRow("open absence") << 0 << "{" + base + R"(,"isExcused":false})" << magenta << texts;
    QTest::newRow("absence without the flag: open") << 0 << "{" + base + "}" << magenta << texts;
    QTest::newRow("flag as text: open") << 0 << "{" + base + R"(,"isExcused":"true"})" << magenta << texts;
    // In the other list, a joker day and a school event each have their own colours. Anything
    // else, including missing flags or the number 1, shows as a late arrival.
    QTest::newRow("joker day") << 1 << "{" + base + R"(,"isJokerday":true,"isSchoolEvent":false})"
                               << violetOnMagenta << texts;
    QTest::newRow("school event") << 1 << "{" + base + R"(,"isJokerday":false,"isSchoolEvent":true})" << blue
                                  << texts;
    QTest::newRow("late arrival") << 1 << "{" + base + R"(,"isJokerday":false,"isSchoolEvent":false})"
                                  << orange << texts;
    QTest::newRow("flags missing: late arrival") << 1 << "{" + base + "}" << orange << texts;
    QTest::newRow("flag as number: late arrival")
        << 1 << "{" + base + R"(,"isJokerday":1})" << orange << texts;
    // Missing text fields come out as the text "null", not as empty strings.
    QTest::newRow("texts missing read null")
        << 0 << QByteArray(R"({"isExcused":true})") << cyan << QStringList{u"null"_s, u"null"_s, u"null"_s};
    // A record that is not an object still produces a row, with the fallback pill and "null"
    // texts.
    QTest::newRow("not an object") << 1 << QByteArray("42") << orange
                                   << QStringList{u"null"_s, u"null"_s, u"null"_s};
    // Non-string values are shown in their JSON text form, so 4.0 keeps its decimal and null reads
    // "null".
    QTest::newRow("numbers in their text form")
        << 0 << QByteArray(R"({"Kurs_Anlass":4.0,"Datum":20261201,"Status":null})") << magenta
        << QStringList{u"4.0"_s, u"20261201"_s, u"null"_s};
}

void TestAbsenceCards::listPills() {
    QFETCH(int, list);
    QFETCH(QByteArray, record);
    AbsenceEntriesModel entries(
        list == 0 ? AbsenceEntriesModel::List::Absences : AbsenceEntriesModel::List::Other, nullptr);
    // The tester watches the model's signals and indexes while setRecords runs and reports any
    // breach of the item-model rules as a test failure.
    QAbstractItemModelTester tester(&entries, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The single parsed record is wrapped in an array, since setRecords takes the whole list.
    entries.setRecords(Json::array({*parseJson(record)}));
    const QModelIndex row = entries.index(0);
    QTEST(colours(row.data(AbsenceEntriesModel::PillTextColorRole).value<QColor>(),
                  row.data(AbsenceEntriesModel::PillColorRole).value<QColor>()),
          "pill");
    QTEST((QStringList{row.data(AbsenceEntriesModel::CourseRole).toString(),
                       row.data(AbsenceEntriesModel::DateRole).toString(),
                       row.data(AbsenceEntriesModel::StatusRole).toString()}),
          "texts");
}

// hideButton is an input; button is the expected visibility of the excuse button.
void TestAbsenceCards::detailCard_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("hideButton");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("time");

    const QByteArray texts = R"("Kurs_Anlass":"Chemie","Lehrperson":"P. Zimmermann","Status":"offen",)"
                             R"("Datum":"01.12.2026","Zeit_Anzahl_Lekt":"08:40 - 10:25 / 2")";
    const QString time = u"08:40 - 10:25 / 2"_s;
    // Records with isAbsence true show the button. The pill is cyan only for isExcused true, as
    // the next two rows show.
    QTest::newRow("excused absence") << "{" + texts + R"(,"isExcused":true,"isAbsence":true})" << false
                                     << cyan << true << time;
    QTest::newRow("open absence") << "{" + texts + R"(,"isExcused":false,"isAbsence":true})" << false
                                  << magenta << true << time;
    QTest::newRow("absence without isExcused")
        << "{" + texts + R"(,"isAbsence":true})" << false << magenta << true << time;
    // On the detail card a joker day uses a different background than in the list row.
    QTest::newRow("joker day") << "{" + texts + R"(,"isAbsence":false,"isJokerday":true})" << false
                               << violetOnPink << false << time;
    QTest::newRow("school event") << "{" + texts +
                                         R"(,"isAbsence":false,"isJokerday":false,"isSchoolEvent":true})"
                                  << false << blue << false << time;
    QTest::newRow("late arrival") << "{" + texts +
                                         R"(,"isAbsence":false,"isJokerday":false,"isSchoolEvent":false})"
                                  << false << orange << false << time;
    // hideButton hides the button even for an absence, and the pill is unchanged.
    QTest::newRow("inside the excuse sheet")
        << "{" + texts + R"(,"isAbsence":true})" << true << magenta << false << time;
    // Without Zeit_Anzahl_Lekt the time reads "null"; the missing isExcused gives the open
    // colours.
    QTest::newRow("no time") << QByteArray(R"({"isAbsence":true})") << false << magenta << true << u"null"_s;
    // isAbsence as a string is not taken as true, so the card shows neither the button nor the
    // absence colours.
    QTest::newRow("isAbsence as text: no button, late arrival")
        << "{" + texts + R"(,"isAbsence":"true"})" << false << orange << false << time;
    // Text that does not parse as JSON gives the late-arrival colours, no button and a "null"
    // time.
    QTest::newRow("not JSON") << QByteArray("{") << false << orange << false << u"null"_s;
}

void TestAbsenceCards::detailCard() {
    QFETCH(QByteArray, record);
    QFETCH(bool, hideButton);
    AbsenceComponentModel card;
    // Unlike the list model, the card takes the record as raw JSON text.
    card.setAbsence(QString::fromUtf8(record));
    card.setHideButton(hideButton);
    QTEST(colours(card.pillTextColor(), card.pillColor()), "pill");
    QTEST(card.showsButton(), "button");
    QTEST(card.time(), "time");
}

void TestAbsenceCards::excuseButtonOpensTheSheetAndWaitsForIt() {
    PageFixture page;
    AbsenceComponentModel card;
    // The context gives the card the fixture's router and event sink, which the assertions below
    // inspect.
    card.setContext(page.context());
    const QString record = u"{\"Kurs_Anlass\":\"Chemie\",\"isAbsence\":true}"_s;
    card.setAbsence(record);

    // The current row count is noted so that the new sheet's index is known to be entries.
    const int entries = page.router.rowCount();
    QCoro::Task<> excuse = card.excuseAction();
    // The sheet appears asynchronously, so QTRY_COMPARE keeps running the event loop until the
    // count grows or its timeout ends.
    QTRY_COMPARE(page.router.rowCount(), entries + 1);
    const QModelIndex sheet = page.router.index(entries);
    // The new entry must be a sheet that loads AbsenceExcuseWidget and receives the record text
    // unchanged as its absence property.
    QCOMPARE(sheet.data(VTRouter::KindRole).value<VTRouter::EntryKind>(), VTRouter::EntryKind::Sheet);
    QCOMPARE(sheet.data(VTRouter::SourceRole).toUrl(), pageView(u"AbsenceExcuseWidget"_s));
    QCOMPARE(sheet.data(VTRouter::PropertiesRole).toMap().value(u"absence"_s).toString(), record);
    // The action is still pending while the sheet is open, so it waits for the sheet to close.
    QVERIFY(!excuse.isReady());

    // Closing the sheet by its entry id lets the action's task finish, so waitFor returns.
    page.router.closeEntry(sheet.data(VTRouter::EntryIdRole).toInt());
    QCoro::waitFor(std::move(excuse));
    // The button's own event comes first, then the bottom sheet event.
    QCOMPARE(page.sink.events,
             (QStringList{u"ABSENCE_COMPONENT_ENTSCHULDIGEN_BTN_ON_T"_s, u"Button_bottom_sheet"_s}));
}

QTEST_GUILESS_MAIN(TestAbsenceCards)
#include "tst_absence_cards.moc"

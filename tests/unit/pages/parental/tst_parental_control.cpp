/*
 * Tests the parental access page's view of a stored account record: the shown texts and whether
 * the code can be shared, copying the code, the share text, the switch flags, navigation to edit
 * and back, and the denial for parents. The open helper stores the record, pushes the route with
 * isLoaded=true so no account request is made, and starts the page. Tests then call page actions
 * and compare the clipboard, the launched address, the notices and the logged events.
 */
#include "parental_control_model.h"
#include "parental_fixture.h"
#include "text_sharing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void open(ParentalControlModel &page, SignedInFixture &f, const Json &record) {
    f.state.setParentAccountData(record);
    f.router.pushNamed(u"ParentalControl"_s, {{u"isLoaded"_s, u"true"_s}});
    page.setContext(f.context());
    page.start();
}

// The exact text sharing must produce, with code, e-mail and school inserted as they are.
QString expectedShareText(const QString &code, const QString &email, const QString &school) {
    return u"Hier ist der Zugangscode für einen Elternzugriffs Account in der App Tafelo: "_s + code +
           u". Bitte verwenden Sie die E-Mail-Adresse "_s + email +
           u", um sich anzumelden. Bitte wählen Sie: "_s + school +
           u" beim Login Prozess aus dem Dropdownmenü aus."_s;
}

} // namespace

class TestParentalControl : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("shown"); // school, e-mail, name, code
        QTest::addColumn<bool>("shareable");
        QTest::newRow("whole record")
            << QString::fromStdString(writeJson(sampleAccount()))
            << QStringList{u"Gymnasium Münsterplatz"_s, u"lena.meier@gymi-muensterplatz.ch"_s, u"Mami"_s,
                           u"482913"_s}
            << true;
        // A null or missing code makes the code unshareable; a code stored as text, as in the last
        // row, is shareable.
        QTest::newRow("code null") << uR"({"code":null,"email":"a@b.ch","school":"S","profileName":"P"})"_s
                                   << QStringList{u"S"_s, u"a@b.ch"_s, u"P"_s, u"null"_s} << false;
        QTest::newRow("code missing") << uR"({"email":"a@b.ch"})"_s
                                      << QStringList{u"null"_s, u"a@b.ch"_s, u"null"_s, u"null"_s} << false;
        QTest::newRow("the empty text")
            << u"\"\""_s << QStringList{u"null"_s, u"null"_s, u"null"_s, u"null"_s} << false;
        // A code given as text keeps its leading zeros.
        QTest::newRow("code as text")
            << uR"({"code":"007"})"_s << QStringList{u"null"_s, u"null"_s, u"null"_s, u"007"_s} << true;
    }
    void texts() {
        QFETCH(QString, record);
        QFETCH(QStringList, shown);
        QFETCH(bool, shareable);
        SignedInFixture f;
        ParentalControlModel page;
        open(page, f, Json::parse(record.toStdString()));
        QCOMPARE((QStringList{page.school(), page.email(), page.profileName(), page.code()}), shown);
        QCOMPARE(page.codeShareable(), shareable);
    }

    // The code card copies the code's text form, "null" included.
    void codeCardCopies_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("copied");
        QTest::newRow("code") << QString::fromStdString(writeJson(sampleAccount())) << demoParentCode;
        QTest::newRow("code null") << uR"({"code":null})"_s << u"null"_s;
        QTest::newRow("code missing") << uR"({"email":"a@b.ch"})"_s << u"null"_s;
    }
    void codeCardCopies() {
        QFETCH(QString, record);
        QFETCH(QString, copied);
        SignedInFixture f;
        ParentalControlModel page;
        open(page, f, Json::parse(record.toStdString()));
        // The clipboard is cleared so the comparison sees only copyCode's text, and the sink so
        // that only the tap's events remain.
        QGuiApplication::clipboard()->clear();
        f.sink.clear();
        page.copyCode();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(f.notices, QStringList{u"Code kopiert!"_s});
        QCOMPARE(f.lastNoticeColor().rgba(), 0x4C02FFF4u);
        QCOMPARE(f.sink.events,
                 (QStringList{u"PARENTAL_CONTROL_Container_nqkw9ni9_ON_T"_s, u"Container_copy_to_clipboard"_s,
                              u"Container_show_snack_bar"_s}));
    }

    // No share sheet on the desktop: a new e-mail with the text as its body, and the text on the
    // clipboard.
    void shareOpensAnEmailAndCopies() {
        SignedInFixture f;
        ParentalControlModel page;
        // "+", "@" and "&" test how the mail address encodes the body.
        open(page, f, Json::parse(R"({"code":482913,"email":"a+b@example.ch","school":"Kanti & Co"})"));
        f.sink.clear();
        page.shareCode();
        const QString text = expectedShareText(u"482913"_s, u"a+b@example.ch"_s, u"Kanti & Co"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QCOMPARE(f.launcher.opened().size(), 1);
        const QString address = f.launcher.opened().constFirst();
        // The body is percent-encoded: blanks as %20, "+" as %2B, "@" as %40, "&" as %26.
        QVERIFY(address.startsWith(u"mailto:?body=Hier%20ist%20der%20Zugangscode"_s));
        QVERIFY(address.contains(u"a%2Bb%40example.ch"_s));
        QVERIFY(address.contains(u"Kanti%20%26%20Co"_s));
        // Decoding everything after "mailto:?body=" gives back the whole share text.
        QCOMPARE(QUrl::fromPercentEncoding(address.mid(u"mailto:?body="_s.size()).toUtf8()), text);
        QCOMPARE(f.notices, QStringList{u"Text kopiert!"_s});
        QCOMPARE(f.sink.events,
                 (QStringList{u"PARENTAL_CONTROL_CODE_TEILEN_BTN_ON_TAP"_s, u"Button_share"_s}));
    }

    // Each variable part at its place, with the text forms of a missing e-mail or school.
    void shareTextPlaces_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("all three") << QString::fromStdString(writeJson(sampleAccount()))
                                   << expectedShareText(demoParentCode, u"lena.meier@gymi-muensterplatz.ch"_s,
                                                        u"Gymnasium Münsterplatz"_s);
        QTest::newRow("school missing")
            << uR"({"code":7,"email":"a@b.ch"})"_s << expectedShareText(u"7"_s, u"a@b.ch"_s, u"null"_s);
    }
    void shareTextPlaces() {
        QFETCH(QString, record);
        QFETCH(QString, text);
        SignedInFixture f;
        ParentalControlModel page;
        open(page, f, Json::parse(record.toStdString()));
        page.shareCode();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // The switches show the flags read when the page opened; a flag without a value shows off.
    void switchesKeepTheOpeningFlags() {
        SignedInFixture f;
        ParentalControlModel page;
        // isGrades is null and isAbsences missing, and both switches show off.
        open(page, f, Json::parse(R"({"code":1,"isTimetable":true,"isGrades":null})"));
        QCOMPARE((QList<bool>{page.timetableShown(), page.gradesShown(), page.absencesShown()}),
                 (QList<bool>{true, false, false}));
        // Replacing the record updates the texts, but the switches keep the flags read at opening.
        f.state.update([&] { f.state.setParentAccountData(sampleAccount()); });
        QCOMPARE(page.profileName(), u"Mami"_s);
        QCOMPARE((QList<bool>{page.timetableShown(), page.gradesShown(), page.absencesShown()}),
                 (QList<bool>{true, false, false}));
    }

    void editAndBack() {
        SignedInFixture f;
        ParentalControlModel page;
        open(page, f, sampleAccount());
        page.editAccount();
        QCOMPARE(f.router.location(), u"/parentalControlEdit"_s);
        // Three routes: settings, parental access, and the edit page on top.
        QCOMPARE(f.router.rowCount(), 3);
        // The edit page is popped first, so back leaves the parental access page for the settings
        // tab.
        f.router.pop();
        page.back();
        QCOMPARE(f.router.location(), u"/settings2"_s);
        // mid(1) skips the first logged event; the rest are the two taps, each followed by its
        // action.
        QCOMPARE(f.sink.events.mid(1),
                 (QStringList{u"PARENTAL_CONTROL_ACCOUNT_BEARBEITEN_BTN_"_s, u"Button_navigate_to"_s,
                              u"PARENTAL_CONTROL_arrow_back_ICN_ON_TAP"_s, u"IconButton_navigate_back"_s}));
    }

    // A parent reaching the page by its route sees the access-denied card; nothing is read.
    void parentsAreDenied() {
        SignedInFixture f;
        // The fixture is put into parental mode before the page starts.
        f.state.setIsParentalMode(true);
        ParentalControlModel page;
        f.router.pushNamed(u"ParentalControl"_s);
        PageArguments arguments(u"ParentalControlWidget"_s, QUrl(), f.pageArguments());
        page.setContext(f.context());
        page.setPageArguments(&arguments);
        page.start();
        QVERIFY(page.accessDenied());
        QVERIFY(page.noPermissionComponentModel());
        // onLoad returns nullopt at once and sends no account request.
        QCOMPARE(QCoro::waitFor(page.onLoad()), std::nullopt);
        QCOMPARE(f.accountRequests(), 0);
        QVERIFY(f.notices.isEmpty());
    }
};

QTEST_MAIN(TestParentalControl)
#include "tst_parental_control.moc"

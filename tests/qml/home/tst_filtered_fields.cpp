// The filtered fields of the forms as shown: deleting always edits the text, even a start text the
// filter would refuse; typed text passes only where it fits.
#include "pages/pages.h"
#include "quick_item_search.h"
#include "shown_pages.h"
#include "vantor/nav/vt_router.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// A keys value equal to this one-character string stands for one Backspace press rather than typed
// text; the test body tells the two apart by plain equality.
const QString backspace = u"\b"_s;

// members goes in right after the date field, so a non-empty one must start with a comma; an empty
// one leaves just the id, title and date.
QString exam(const QString &members) {
    return u"{\"id\":44,\"title\":\"Prüfung 1\",\"date\":\"2024-10-02\""_s + members + u"}"_s;
}

// With empty members, as in the "course weight \"null\"" row, the course has no info object, and
// that row expects the weight field to start as null.
QString course(const QString &members) {
    return u"{\"courseId\":7,\"courseName\":\"Deutsch\",\"courseCounts\":true"_s + members + u"}"_s;
}

} // namespace

class TestFilteredFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void editsOfPrefilledFields_data();
    void editsOfPrefilledFields();

private:
    // Created once and shared by every row, so each row opens its page over whatever the previous
    // row left on screen.
    std::unique_ptr<ShownPages> m_pages;
};

// Every row needs the shown window; a failure here stops the whole test case before any row runs.
void TestFilteredFields::initTestCase() {
    m_pages = std::make_unique<ShownPages>();
    QVERIFY(m_pages->isShown());
}

void TestFilteredFields::editsOfPrefilledFields_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("argument"); // "name=value"
    QTest::addColumn<QString>("dialog");   // a view opened over the page with the argument
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys"); // backspace, or text typed at the end
    QTest::addColumn<QString>("result");

    // An empty dialog column means the argument goes to the route itself.
    const QString none;
    // 85 characters, over the 80 the title rows test, so the start text is longer than typing
    // could ever reach; Backspace must still shorten it to 84.
    const QString longTitle(85, u'T');
    // Start texts such as null or zwei are ones the filter would refuse if typed, yet Backspace
    // must still remove their last character.
    QTest::newRow("exam grade \"null\"") << u"EditExam"_s << u"grade="_s + exam(u",\"gradeWeight\":\"1\""_s)
                                         << none << u"gradeField"_s << u"null"_s << backspace << u"nul"_s;
    QTest::newRow("exam grade with a comma") << u"EditExam"_s << u"grade="_s + exam(u",\"value\":\"5,5\""_s)
                                             << none << u"gradeField"_s << u"5,5"_s << backspace << u"5,"_s;
    QTest::newRow("exam weight in words")
        << u"EditExam"_s << u"grade="_s + exam(u",\"gradeWeight\":\"zwei\""_s) << none << u"weightField"_s
        << u"zwei"_s << backspace << u"zwe"_s;
    QTest::newRow("exam grade refuses a letter")
        << u"EditExam"_s << u"grade="_s + exam(u",\"value\":\"4.5\""_s) << none << u"gradeField"_s << u"4.5"_s
        << u"a"_s << u"4.5"_s;
    QTest::newRow("exam grade takes a point and digit")
        << u"EditExam"_s << u"grade="_s + exam(u",\"value\":\"4\""_s) << none << u"gradeField"_s << u"4"_s
        << u".5"_s << u"4.5"_s;
    QTest::newRow("exam name over 80 characters")
        << u"EditExam"_s << u"grade="_s + exam(u",\"title\":\""_s + longTitle + u"\""_s) << none
        << u"titleField"_s << longTitle << backspace << longTitle.left(84);
    // Exactly 80 characters: the typed x is refused and the text stays the same.
    QTest::newRow("exam name refuses an 81st character")
        << u"EditExam"_s << u"grade="_s + exam(u",\"title\":\""_s + longTitle.left(80) + u"\""_s) << none
        << u"titleField"_s << longTitle.left(80) << u"x"_s << longTitle.left(80);
    QTest::newRow("course short name over 4 characters")
        << u"EditCourse"_s << u"subject="_s + course(u",\"courseShort\":\"Deutsch\""_s) << none
        << u"shortNameField"_s << u"Deutsch"_s << backspace << u"Deutsc"_s;
    QTest::newRow("course short name refuses a 5th character")
        << u"EditCourse"_s << u"subject="_s + course(u",\"courseShort\":\"Deut\""_s) << none
        << u"shortNameField"_s << u"Deut"_s << u"s"_s << u"Deut"_s;
    QTest::newRow("course weight \"null\"") << u"EditCourse"_s << u"subject="_s + course(QString()) << none
                                            << u"weightField"_s << u"null"_s << backspace << u"nul"_s;
    // Unlike the exam grade, which keeps 4.5 when a letter is refused, this field is expected to
    // end empty after a is typed.
    QTest::newRow("course weight emptied by a letter")
        << u"EditCourse"_s << u"subject="_s + course(u",\"info\":{\"weight\":1.5}"_s) << none
        << u"weightField"_s << u"1.5"_s << u"a"_s << QString();
    // The mismatches go to FullYearCoursesEditWidget, which is shown over SemesterNew. The second
    // course's weight is the text 1,5, which the own-weight field must show as written.
    QTest::newRow("own weight of a course pair")
        << u"SemesterNew"_s
        << u"mismatches=[[{\"courseId\":101,\"name\":\"Informatik\",\"weight\":2.0,\"courseCounts\":true},"
           "{\"courseId\":201,\"name\":\"Informatik\",\"weight\":\"1,5\",\"courseCounts\":true}]]"_s
        << u"FullYearCoursesEditWidget"_s << u"ownWeightField"_s << u"1,5"_s << backspace << u"1,"_s;
    // profileName is not a route value: the test body stores it in the parent account data and
    // then opens the page without arguments.
    QTest::newRow("parent account name over 80 characters")
        << u"ParentalControlEdit"_s << u"profileName="_s + QString(82, u'P') << none << u"nameField"_s
        << QString(82, u'P') << backspace << QString(81, u'P');
}

void TestFilteredFields::editsOfPrefilledFields() {
    QFETCH(QString, route);
    QFETCH(QString, argument);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, result);

    ShownPages &pages = *m_pages;
    VTRouter *router = pages.fixture.services().router();
    // section splits at the first '=' only, so a JSON value that itself holds '=' stays whole; for
    // grade={...} the name is grade.
    const QString name = argument.section(u'=', 0, 0);
    const QString value = argument.section(u'=', 1);
    // Three ways to open: parent data from the state, a dialog over the route, or the value as a
    // route query.
    if (name == u"profileName"_s) {
        pages.fixture.state().setParentAccountData(Json{{"profileName", value.toStdString()}});
        router->goNamed(route);
    } else if (!dialog.isEmpty()) {
        router->goNamed(route);
        router->showDialog(pageView(dialog), {{name, value}}, true);
    } else {
        router->goNamed(route, {{name, value}});
    }
    // The row's field as its page shows it, not a field of that name on the page before.
    const auto shownField = [&] {
        return findVisibleItem(pages.window->contentItem(), [&](QQuickItem *item) {
            return item->objectName() == field && item->property("text").toString() == start;
        });
    };
    // Polls, since the page is built after goNamed returns; the lambda then runs again because the
    // check keeps no pointer.
    QTRY_VERIFY(shownField());
    QQuickItem *input = shownField();

    input->forceActiveFocus();
    // With the cursor after the start text, Backspace removes its last character and typed keys
    // are appended, as the keys column assumes.
    input->setProperty("cursorPosition", start.size());
    if (keys == backspace)
        QTest::keyClick(pages.window, Qt::Key_Backspace);
    else
        for (const QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, pages.window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // For a refused key the result equals the start text, which also shows that the field kept its
    // value.
    QCOMPARE(input->property("text").toString(), result);
}

QTEST_MAIN(TestFilteredFields)
#include "tst_filtered_fields.moc"

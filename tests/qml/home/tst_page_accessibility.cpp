// Every page and dialog as an assistive program reads it over the accessibility tree; and none of
// their texts takes markup, so that outside data shows as the characters it holds.
#include "accessibility_walk.h"
#include "home_fixture.h"
#include "pages/pages.h"
#include "plain_text_check.h"
#include "quick_item_search.h"
#include "vantor/kit/secret_text_accessible.h"
#include "vantor/snack_bar_service.h"
#include "vantor/theme/application_fonts.h"

#include <QAccessible>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>

// The QML plugins are linked statically and must be imported here for the engine to resolve the
// modules the loaded window uses.
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)
Q_IMPORT_QML_PLUGIN(TafeloPlugin)

using namespace Qt::StringLiterals;

namespace {

// Goes through findVisibleItem, so only items that search counts as visible can match; the first
// match in its walk is returned.
QQuickItem *findNamed(QQuickWindow *window, const QString &name) {
    return findVisibleItem(window->contentItem(),
                           [&name](QQuickItem *item) { return item->objectName() == name; });
}

// The back arrow as it will stay: its page faded in and the entry animations of the shown views
// played to their end (those that repeat or turn back aside).
bool entryAnimationsDone(QQuickItem *item) {
    // A hidden subtree plays nothing the user sees, so nothing in it holds the arrow back.
    if (!item->isVisible())
        return true;
    // Counts as still running only with both frames and info present, neither loop nor reverse
    // set, and elapsed below duration; for example, elapsed 200 of duration 400 returns false.
    if (isOfQmlType(item, u"AnimateOnPageLoad"_s)) {
        const auto *frames = item->property("frames").value<QObject *>();
        const auto *info = item->property("info").value<QObject *>();
        if (frames && info && !info->property("loop").toBool() && !info->property("reverse").toBool() &&
            frames->property("elapsed").toInt() < frames->property("duration").toInt())
            return false;
    }
    // std::all_of stops at the first child subtree with a running animation.
    const QList<QQuickItem *> children = item->childItems();
    return std::all_of(children.cbegin(), children.cend(), entryAnimationsDone);
}

bool atRest(QQuickItem *arrow) {
    for (QQuickItem *item = arrow; item; item = item->parentItem())
        if (item->opacity() < 1)
            return false;
    return entryAnimationsDone(arrow->window()->contentItem());
}

// A row shown, or a list shown with rows.
bool hasRows(const QQuickItem *item) {
    // An item without a count property is a single row and counts once found; a list needs count
    // above zero. Null, when findNamed found nothing, counts as not filled.
    return item && (!item->property("count").isValid() || item->property("count").toInt() > 0);
}

// Whether the view's lists have filled, for the views that load them; none for the others.
std::function<bool()> filledCondition(QQuickWindow *window, const QString &view, const QString &arguments,
                                      int width) {
    // An entry page moves on once it has loaded.
    if (view == u"FullfetchPageWidget"_s || view == u"LoadingPageWidget"_s)
        return [=] { return !findVisibleOfType(window->contentItem(), view); };
    // The menu pages have no row to wait for; they count as filled once the shown page's model
    // reports loaded.
    if (view.startsWith(u"MensaMenu2"_s))
        return [=] {
            // Looked up on each poll, since the page may not exist yet when polling starts.
            QQuickItem *page = findVisibleOfType(window->contentItem(), view);
            const auto *model = page ? page->property("model").value<QObject *>() : nullptr;
            return model && model->property("loaded").toBool();
        };
    // For each view, the object name of one row or list whose presence means its data has arrived.
    // Built once, on the first call.
    static const QHash<QString, QString> rows{
        {u"HomePageWidget"_s, u"fullLessonCard"_s},
        {u"GradesWidget"_s, u"courseRow"_s},
        {u"SemesterNewWidget"_s, u"semesterCard"_s},
        {u"AbsencesWidget"_s, u"absenceEntry"_s},
        {u"NewsWidget"_s, u"newsList"_s},
        {u"ParentalControlWidget"_s, u"codeCard"_s},
        {u"Exams2Widget"_s, u"examCard_0"_s},
        {u"Exams2CopyWidget"_s, u"examCard_0"_s},
    };
    // A view not in the table gives an empty name, which leads to no condition below.
    QString row = rows.value(view);
    // Wide home shows a week table instead of day cards: a width of 1280 waits for weekTable, 400
    // for fullLessonCard.
    if (view == u"HomePageWidget"_s && width > 900)
        row = u"weekTable"_s;
    // A past semester's grades and an exam list without its course show what they are given.
    if (arguments == u"isSemester=true"_s ||
        (view.startsWith(u"Exams2"_s) && !arguments.startsWith(u"course="_s)))
        row.clear();
    // An empty function tells the caller to skip the second, filled pass.
    if (row.isEmpty())
        return {};
    // Captures window and row by value, so the condition stays valid after this function returns.
    return [=] { return hasRows(findNamed(window, row)); };
}

// What the tree shows around the view, from the view up to the window, that has a role beyond a
// mere grouping and no name: a screen reader announces each of them, empty, as the view opens.
QStringList unnamedContainers(QQuickItem *view) {
    // Walks from the view through parentItem up to the root, so the containers a dialog or page
    // sits in are checked as well.
    QStringList faults;
    for (QQuickItem *item = view; item; item = item->parentItem()) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
        // Passes items with no accessible interface, groupings, the client area and anything with
        // a non-blank name; only other unnamed roles are reported.
        if (!node || node->role() == QAccessible::Grouping || node->role() == QAccessible::Client ||
            !node->text(QAccessible::Name).trimmed().isEmpty())
            continue;
        // The role shows as its enum number and the item as its C++ class name.
        faults.append(u"unnamed container of role %1 around the view: %2"_s.arg(node->role())
                          .arg(QString::fromLatin1(item->metaObject()->className())));
    }
    return faults;
}

// A meal with nutrients given as numbers, texts and one null; passed as the meal route value.
const char *meal = R"({"isEmpty":false,"title":"Gemüsecurry","date":"08.12.2026","isVegetarian":true,
    "isVegan":false,"prices":[{"person":"Schüler","price":4.50}],
    "nutrients":{"energy":"640 kcal","protein":24,"carbohydrates":85.0,"sugar":null,"salt":"2.1 g","weight":450}})";

// One exam passed as exam= or grade= by the exam popup, edit, date sheet, detail and delete rows.
const char *examJson = R"({"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1","value":"4.5",
    "isGradeStroked":"0","isPlusPointsPositive":" ","notes":"Kapitel 3"})";

// A course with one grade; passing it as course= gives the exam list rows a fill condition on
// examCard_0.
const char *courseJson = R"({"courseId":7,"courseName":"Mathematik","grades":[{"id":44,"title":"Prüfung 1",
    "date":"2024-10-02","gradeWeight":"1","value":"4.5","isGradeStroked":true,"isPlusPointsPositive":" "}],
    "info":{"average":4.5,"averageCounter":1,"isAverageEnough":"","plusPoints":0.5,"weightAverage":1}})";

// Two course pairs; the compatibility dialog row passes them as its mismatches property.
const char *mismatchesJson = R"([[{"courseId":101,"name":"Informatik","weight":2.0,"courseCounts":true},
    {"courseId":201,"name":"Informatik","weight":1.0,"courseCounts":true}],
    [{"courseId":102,"name":"Sport","weight":1.0,"courseCounts":false},
    {"courseId":202,"name":"Sport","weight":1.0,"courseCounts":true}]])";

} // namespace

class TestPageAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Style, fonts and accessibility are set before the engine loads the window, so every row
    // reads the accessible tree of views built with them.
    void initTestCase() {
        QQuickStyle::setStyle(u"Material"_s);
        loadApplicationFonts();
        installSecretTextAccessibility();
        // As with a screen reader running when the application starts.
        QAccessible::setActive(true);
        m_fixture = std::make_unique<HomeViewFixture>();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Lets the loaded data's import of Tafelo resolve from the resources.
        m_engine->addImportPath(u"qrc:/"_s);
        m_engine->loadData(R"(
            import QtQuick
            import QtQuick.Window
            import Tafelo
            Window {
                visible: true
                AppContent { anchors.fill: parent }
            })");
        // The Window is the first root object; a failed load leaves the list empty, value(0) gives
        // null, and the next check fails.
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // The engine is reset first, so the window and its views are destroyed while the fixture's
    // services still exist.
    void cleanupTestCase() {
        m_engine.reset();
        m_fixture.reset();
    }

    // route and arguments open a page and view is the type waited for. width sizes the window.
    // dialog is laid over the page, by tapping opener when one is given, otherwise through the
    // router with dialogArguments.
    void everyControlAndTextIsRead_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dialogArguments");
        QTest::addColumn<QString>("opener");
        const QString none;
        QTest::newRow("login") << u"Login"_s << none << u"LoginWidget"_s << 400 << none << none << none;
        QTest::newRow("parental code")
            << u"ParentalCode"_s << none << u"ParentalCodeWidget"_s << 400 << none << none << none;
        QTest::newRow("cafeteria login")
            << u"MensaLogin"_s << none << u"MensaLoginWidget"_s << 400 << none << none << none;
        QTest::newRow("loading page")
            << u"LoadingPage"_s << none << u"LoadingPageWidget"_s << 400 << none << none << none;
        QTest::newRow("full fetch page")
            << u"FullfetchPage"_s << none << u"FullfetchPageWidget"_s << 400 << none << none << none;
        // The two home rows differ only in width, so filledCondition waits for day cards at 400
        // and for the week table at 1280.
        QTest::newRow("home, narrow")
            << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400 << none << none << none;
        QTest::newRow("home, wide: the week table")
            << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 1280 << none << none << none;
        QTest::newRow("menu") << u"MensaMenu2"_s << none << u"MensaMenu2Widget"_s << 400 << none << none
                              << none;
        QTest::newRow("menu, cafeteria only")
            << u"MensaMenu2OnlyMensa"_s << none << u"MensaMenu2OnlyMensaWidget"_s << 400 << none << none
            << none;
        QTest::newRow("meal") << u"MealDetails"_s << u"meal="_s + QString::fromUtf8(meal)
                              << u"MealDetailsWidget"_s << 400 << none << none << none;
        QTest::newRow("grades demo") << u"gradePageInspo"_s << none << u"GradePageInspoWidget"_s << 400
                                     << none << none << none;
        QTest::newRow("semester overview")
            << u"SemesterNew2"_s << none << u"SemesterNew2Widget"_s << 400 << none << none << none;
        QTest::newRow("grades, narrow")
            << u"Grades"_s << none << u"GradesWidget"_s << 400 << none << none << none;
        QTest::newRow("grades, wide")
            << u"Grades"_s << none << u"GradesWidget"_s << 1280 << none << none << none;
        // isSemester=true clears the row name in filledCondition, so this row is read only once.
        QTest::newRow("grades, past semester")
            << u"Grades"_s << u"isSemester=true"_s << u"GradesWidget"_s << 400 << none << none << none;
        QTest::newRow("older grades page")
            << u"GradesCopy"_s << none << u"GradesCopyWidget"_s << 400 << none << none << none;
        QTest::newRow("parental access")
            << u"ParentalControl"_s << none << u"ParentalControlWidget"_s << 400 << none << none << none;
        QTest::newRow("parental access edit")
            << u"ParentalControlEdit"_s << none << u"ParentalControlEditWidget"_s << 400 << none << none
            << none;
        QTest::newRow("chat tab") << u"zelvo-gpt"_s << none << u"ZelvoGptWidget"_s << 400 << none << none
                                  << none;
        QTest::newRow("semester view")
            << u"SemesterView"_s
            << uR"(semesterCourses={"info":{"periodName":"HS 2025","periodId":7,"average":4.5,"plusPoints":1},
                "data":[{"courseName":"Latein","courseCounts":true,"info":{"average":4.5,"plusPoints":0.5}}]})"_s
            << u"SemesterViewWidget"_s << 400 << none << none << none;
        QTest::newRow("semester view without its semester")
            << u"SemesterView"_s << none << u"SemesterViewWidget"_s << 400 << none << none << none;
        // No opener, so the dialog is opened through the router with the mismatches property.
        QTest::newRow("compatibility dialog, two pairs")
            << u"SemesterNew"_s << none << u"SemesterNewWidget"_s << 400 << u"FullYearCoursesEditWidget"_s
            << u"mismatches="_s + QString::fromUtf8(mismatchesJson) << none;
        QTest::newRow("semester list")
            << u"SemesterNew"_s << none << u"SemesterNewWidget"_s << 400 << none << none << none;
        // With an opener, the dialog comes from a real tap on the first steady lesson card rather
        // than from the router.
        QTest::newRow("lesson dialog") << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
                                       << u"TimetableInfoComponentWidget"_s << none << u"fullLessonCard"_s;
        QTest::newRow("date sheet") << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
                                    << u"TimetableDateSelectWidget"_s << none << u"dateButton"_s;
        // The dialog arguments start with '{', so they become the lunchMenu property as a whole.
        QTest::newRow("lunch dialog")
            << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
            << u"CafeteriaComponentWidget"_s
            << uR"({"type":"none","menu":[[{"title":"Gemüsecurry","price":4.5}]]})"_s << none;
        QTest::newRow("rating dialog") << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
                                       << u"RatingComponentWidget"_s << none << none;
        QTest::newRow("update required") << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
                                         << u"UpdateRequiredWidget"_s << none << none;
        QTest::newRow("settings tab")
            << u"Settings2"_s << none << u"Settings2Widget"_s << 400 << none << none << none;
        QTest::newRow("older settings page")
            << u"Settings"_s << none << u"SettingsWidget"_s << 400 << none << none << none;
        QTest::newRow("notification options")
            << u"NotificationManager"_s << none << u"NotificationManagerWidget"_s << 400 << none << none
            << none;
        QTest::newRow("feedback sheet") << u"Settings2"_s << none << u"Settings2Widget"_s << 400
                                        << u"FeatureRequestWidget"_s << none << u"feedbackEntry"_s;
        QTest::newRow("rating dialog of the older settings page")
            << u"Settings"_s << none << u"SettingsWidget"_s << 400 << u"RatingComponentWidget"_s << none
            << u"rateEntry"_s;
        const QString exam = QString::fromUtf8(examJson);
        const QString course = QString::fromUtf8(courseJson);
        QTest::newRow("exam list") << u"Exams2"_s << u"course="_s + course << u"Exams2Widget"_s << 400 << none
                                   << none << none;
        // average=4.5 is not JSON, so it is split at '=' into the average property.
        QTest::newRow("grade calculator") << u"Exams2"_s << u"course="_s + course << u"Exams2Widget"_s << 400
                                          << u"GradeCalculatorWidget"_s << u"average=4.5"_s << none;
        QTest::newRow("exam list, second variant") << u"Exams2Copy"_s << u"course="_s + course
                                                   << u"Exams2CopyWidget"_s << 400 << none << none << none;
        QTest::newRow("exam popup") << u"Exams2"_s << u"course="_s + course << u"Exams2Widget"_s << 400
                                    << u"ExamDropdownWidget"_s << u"exam="_s + exam << none;
        // The arguments do not start with course=, so this exam list gets no fill condition.
        QTest::newRow("exam list without course")
            << u"Exams2"_s << u"isSemester=false"_s << u"Exams2Widget"_s << 400 << none << none << none;
        QTest::newRow("add exam") << u"AddExam"_s << u"courseId=7"_s << u"AddExamWidget"_s << 400 << none
                                  << none << none;
        QTest::newRow("edit exam") << u"EditExam"_s << u"grade="_s + exam << u"EditExamWidget"_s << 400
                                   << none << none << none;
        QTest::newRow("exam date sheet") << u"EditExam"_s << u"grade="_s + exam << u"EditExamWidget"_s << 400
                                         << u"ExamDateWidget"_s << none << u"dateButton"_s;
        QTest::newRow("course editor")
            << u"EditCourse"_s
            << u"subject={\"courseId\":7,\"courseName\":\"Mathematik\",\"courseShort\":\"MA\","
               "\"courseCounts\":true,\"info\":{\"weight\":1}}"_s
            << u"EditCourseWidget"_s << 400 << none << none << none;
        // periodId=31 stands in place of a subject, so the editor opens without a course to edit.
        QTest::newRow("course editor without its course")
            << u"EditCourse"_s << u"periodId=31"_s << u"EditCourseWidget"_s << 400 << none << none << none;
        QTest::newRow("semester editor")
            << u"EditSemester"_s
            << u"semester={\"info\":{\"periodName\":\"Jahr 26\",\"isFullYear\":true,\"semester1Name\":"
               "\"FS 2026\",\"semester2Name\":\"HS 2025/26\"},\"semesterList\":[\"HS 2025/26\"]}"_s
            << u"EditSemesterWidget"_s << 400 << none << none << none;
        QTest::newRow("semester editor without its semester")
            << u"EditSemester"_s << none << u"EditSemesterWidget"_s << 400 << none << none << none;
        QTest::newRow("exam detail") << u"ViewExam"_s << u"grade="_s + exam << u"ViewExamWidget"_s << 400
                                     << none << none << none;
        QTest::newRow("exam delete dialog") << u"ViewExam"_s << u"grade="_s + exam << u"ViewExamWidget"_s
                                            << 400 << u"ExamDeleteWidget"_s << none << u"deleteButton"_s;
        QTest::newRow("update soon") << u"HomePage"_s << u"isLoaded=true"_s << u"HomePageWidget"_s << 400
                                     << u"UpdateSoonWidget"_s << none << none;
        QTest::newRow("absences") << u"Absences"_s << none << u"AbsencesWidget"_s << 400 << none << none
                                  << none;
        QTest::newRow("absence dialog") << u"Absences"_s << none << u"AbsencesWidget"_s << 400
                                        << u"AbsenceComponentWidget"_s << none << u"absenceEntry"_s;
        // Neither opener nor arguments: the sheet is shown through the router with no properties.
        QTest::newRow("excuse sheet") << u"Absences"_s << none << u"AbsencesWidget"_s << 400
                                      << u"AbsenceExcuseWidget"_s << none << none;
        QTest::newRow("news") << u"News"_s << none << u"NewsWidget"_s << 400 << none << none << none;
    }

    void everyControlAndTextIsRead() {
        QFETCH(QString, route);
        QFETCH(QString, arguments);
        QFETCH(QString, view);
        QFETCH(int, width);
        QFETCH(QString, dialog);
        QFETCH(QString, dialogArguments);
        QFETCH(QString, opener);
        // The height stays at 800 in every row; only the width changes.
        m_window->resize(width, 800);
        // One name=value pair at most; everything after the first '=' is the value, so JSON
        // holding '=' passes whole.
        QMap<QString, QString> parameters;
        if (!arguments.isEmpty())
            parameters.insert(arguments.section(u'=', 0, 0), arguments.section(u'=', 1));
        VTRouter *router = m_fixture->services().router();
        router->goNamed(route, parameters);
        // Polls until the row's view type shows.
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), view));
        if (!opener.isEmpty()) {
            // Tapped once it stays put: the home page swipes to the day of its load, and a tap
            // during the swipe only stops it.
            QPoint centre;
            // Each call stores the item's centre and compares it with the one stored before. It
            // holds only when two polls in a row see the same centre: a card moving from (600,400)
            // to (200,400) fails once, then passes at (200,400) again. The first poll compares
            // with the empty point.
            const auto steady = [&] {
                QQuickItem *item = findTappableNamed(m_window->contentItem(), opener);
                return item && std::exchange(centre, centreOf(item)) == centreOf(item);
            };
            QTRY_VERIFY(steady());
            // Taps at the centre the last poll confirmed.
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        } else if (!dialog.isEmpty()) {
            QVariantMap properties;
            // A JSON text is the lunch menu; "name=value" names the property.
            if (dialogArguments.startsWith(u'{'))
                properties.insert(u"lunchMenu"_s, dialogArguments);
            else if (!dialogArguments.isEmpty())
                properties.insert(dialogArguments.section(u'=', 0, 0), dialogArguments.section(u'=', 1));
            router->showDialog(pageView(dialog), properties, true);
        }
        // Waits for the dialog, whether it was opened by the tap or by the router.
        if (!dialog.isEmpty())
            QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), dialog));
        // As it first shows (an entry page may move on soon), and once its lists have filled.
        QStringList faults =
            accessibilityFaults(m_window) + richTextFaults(m_window) +
            unnamedContainers(findVisibleOfType(m_window->contentItem(), dialog.isEmpty() ? view : dialog));
        // Views with a fill condition are read a second time once filled; views without one are
        // read once.
        if (const auto filled = filledCondition(m_window, view, arguments, width)) {
            // On timeout the message names the unfilled lists instead of a bare false.
            QTRY_VERIFY2(filled(), "its lists never filled");
            // Read as a user meets them: laid out and drawn.
            QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
            m_window->update();
            QVERIFY(frames.wait());
            faults += accessibilityFaults(m_window) + richTextFaults(m_window);
        }
        // Both passes often report the same fault; each is printed and counted once.
        faults.removeDuplicates();
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        // The count in the message matches the warnings printed just above.
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
    }

    // What an assistive program's press does: the same as a tap.
    void pressActionTaps_data() {
        // control matches an object name or a visible text. location is where the router must end
        // up. dialog, when set, must appear after the press.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("header icon button")
            << u"HomePage"_s << u"isLoaded=true"_s << u"cafeteriaButton"_s << u"/mensaMenu2"_s << QString();
        // The back arrow is matched by its text, as it has no object name to match.
        QTest::newRow("back arrow") << u"MealDetails"_s << u"meal="_s + QString::fromUtf8(meal) << u"Zurück"_s
                                    << u"/homePage?isLoaded=true"_s << QString();
        QTest::newRow("lesson card") << u"HomePage"_s << u"isLoaded=true"_s << u"fullLessonCard"_s
                                     << u"/homePage?isLoaded=true"_s << u"TimetableInfoComponentWidget"_s;
        // After the press, the test body also expects dayPages to move to index 1.
        QTest::newRow("day tab") << u"HomePage"_s << u"isLoaded=true"_s << u"tab_Di"_s
                                 << u"/homePage?isLoaded=true"_s << QString();
        QTest::newRow("semester card")
            << u"SemesterNew"_s << QString() << u"semesterCard"_s << u"/grades"_s << QString();
    }

    void pressActionTaps() {
        QFETCH(QString, route);
        QFETCH(QString, arguments);
        QFETCH(QString, control);
        QFETCH(QString, location);
        QFETCH(QString, dialog);
        m_window->resize(400, 800);
        VTRouter *router = m_fixture->services().router();
        // Every row starts from a home page, and other routes are pushed on top, so the back arrow
        // row returns to /homePage?isLoaded=true.
        router->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
        // HomePage rows press controls of the home page itself.
        if (route != u"HomePage"_s)
            router->pushNamed(route, {{arguments.section(u'=', 0, 0), arguments.section(u'=', 1)}});
        // Either an object name or a text matches, so named controls and the labelled back arrow
        // share one column.
        const auto match = [&control](QQuickItem *item) {
            return item->objectName() == control || item->property("text").toString() == control;
        };
        // Polls until the control shows; the next search then runs on a present item.
        QTRY_VERIFY(findVisibleItem(m_window->contentItem(), match));
        // The control itself or the first one inside what carries the name.
        QQuickItem *pressable =
            findVisibleItem(findVisibleItem(m_window->contentItem(), match), [](QQuickItem *item) {
                // The first item offering the press action, starting at the matched item, so it
                // may be that item itself.
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
                return node && node->actionInterface() &&
                       node->actionInterface()->actionNames().contains(
                           QAccessibleActionInterface::pressAction());
            });
        // Fails when neither the match nor anything inside it offers a press.
        QVERIFY(pressable);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(pressable);
        // Pressed as an assistive program does, through the action interface, with no mouse event.
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (!dialog.isEmpty())
            QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), dialog));
        // Only the day tab rows check the day index, set to 1 by the tab_Di press.
        if (control.startsWith(u"tab_"_s))
            QTRY_COMPARE(findNamed(m_window, u"dayPages"_s)->property("currentIndex").toInt(), 1);
        // For the card and the day tab the location stays on the home page; the dialog or the
        // index shows the press worked.
        QTRY_COMPARE(router->location(), location);
    }

    // The back arrow takes a mouse tap too: nothing a page lays over itself may cover it.
    void backArrowTakesATap_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("meal") << u"MealDetails"_s << u"meal="_s + QString::fromUtf8(meal);
        // Carries only the fields this row needs; the page only has to show its back arrow.
        QTest::newRow("course editor")
            << u"EditCourse"_s << u"subject={\"courseId\":7,\"courseName\":\"M\",\"courseCounts\":true}"_s;
        QTest::newRow("semester editor")
            << u"EditSemester"_s
            << u"semester={\"info\":{\"periodName\":\"FS 2026\",\"isFullYear\":false}}"_s;
        QTest::newRow("semester view")
            << u"SemesterView"_s << u"semesterCourses={\"info\":{\"periodName\":\"HS 2025\"},\"data\":[]}"_s;
    }
    void backArrowTakesATap() {
        QFETCH(QString, route);
        QFETCH(QString, arguments);
        m_window->resize(400, 800);
        VTRouter *router = m_fixture->services().router();
        // Home comes first so the pushed page has somewhere to go back to.
        router->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
        router->pushNamed(route, {{arguments.section(u'=', 0, 0), arguments.section(u'=', 1)}});
        const auto backArrow = [](QQuickItem *item) {
            return item->property("text").toString() == u"Zurück"_s;
        };
        QTRY_VERIFY(findVisibleItem(m_window->contentItem(), backArrow));
        QQuickItem *arrow = findVisibleItem(m_window->contentItem(), backArrow);
        // The tap waits until the arrow and its parents are opaque and entry animations have
        // ended, so it lands on the arrow as it will stay.
        QTRY_VERIFY(atRest(arrow));
        // The arrow's centre in scene coordinates: an arrow 48 by 48 is tapped 24 to the right of
        // and below its top-left corner.
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint());
        // Polls, since going back takes effect after the tap's events are processed.
        QTRY_COMPARE(router->location(), u"/homePage?isLoaded=true"_s);
    }

    // Shows a notice on the home page and expects its host to be read with the notice's text as
    // its name.
    void snackBarIsRead() {
        m_window->resize(400, 800);
        m_fixture->services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), u"HomePageWidget"_s));
        // Notices of the pages walked before are still queued.
        while (m_fixture->services().snackBars()->isShowing())
            m_fixture->services().snackBars()->dismiss();
        // Shown only after the queue is emptied, so the host carries this notice and not an older
        // one.
        m_fixture->services().snackBars()->show({u"Stundenplan aktualisiert"_s});
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), u"SnackBarHost"_s));
        // The whole window is read with the notice showing, before its own name is checked.
        QVERIFY(accessibilityFaults(m_window).isEmpty());
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(
            findVisibleOfType(m_window->contentItem(), u"SnackBarHost"_s));
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), u"Stundenplan aktualisiert"_s);
        // Dismissed so that later cases do not start with this notice still on screen.
        m_fixture->services().snackBars()->dismiss();
    }

    // The first-start tour: its card and "SKIP" are read and pressed like buttons.
    void tourIsReadAndPressed() {
        m_window->resize(400, 800);
        // Clearing the flag makes the next home page start its tour.
        m_fixture->state().setIsNotFirstStart(false);
        m_fixture->services().router()->goNamed(u"HomePage"_s, {{u"isLoaded"_s, u"true"_s}});
        QTRY_VERIFY(findNamed(m_window, u"coachMarkCard"_s));
        QQuickItem *card = findNamed(m_window, u"coachMarkCard"_s);
        // Reads only once the card has fully faded in.
        QTRY_VERIFY(qFuzzyCompare(card->opacity(), 1.0));
        const QStringList faults = accessibilityFaults(m_window);
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY(faults.isEmpty());
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(card);
        QVERIFY(node && node->actionInterface());
        // The first step's title, kept so the press can be shown to move on.
        const QString firstTitle = node->text(QAccessible::Name);
        QVERIFY(!firstTitle.isEmpty());
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A changed name shows the press moved the tour to another step.
        QTRY_VERIFY(node->text(QAccessible::Name) != firstTitle);
        QAccessibleInterface *skip =
            QAccessible::queryAccessibleInterface(findNamed(m_window, u"skipControl"_s));
        QVERIFY(skip && skip->actionInterface());
        skip->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Skipping must remove the overlay, and the flag must be stored as set again.
        QTRY_VERIFY(!findNamed(m_window, u"walkthroughOverlay"_s));
        QVERIFY(m_fixture->state().isNotFirstStart());
    }

    // The school box says its hint while it shows the hint, not the first school.
    void dropdownSaysWhatItShows() {
        // On the login page the school box shows a hint until a school is chosen.
        m_window->resize(400, 800);
        m_fixture->services().router()->goNamed(u"Login"_s);
        QTRY_VERIFY(findNamed(m_window, u"schoolDropDown"_s));
        QQuickItem *dropDown = findNamed(m_window, u"schoolDropDown"_s);
        // Waits for the hint to show, then for the schools to load.
        QTRY_VERIFY(dropDown->property("showsHint").toBool());
        QQuickItem *box = dropDown->findChild<QQuickItem *>(u"box"_s);
        QQuickItem *shown = dropDown->findChild<QQuickItem *>(u"shownText"_s);
        QVERIFY(box && shown);
        QTRY_VERIFY(box->property("count").toInt() > 0);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
        QVERIFY(node);
        // The box's accessible name must equal the visible text, not the first school in its list.
        QCOMPARE(node->text(QAccessible::Name), shown->property("text").toString());
    }

private:
    std::unique_ptr<HomeViewFixture> m_fixture;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine; valid from initTestCase until cleanupTestCase resets the engine.
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestPageAccessibility)
#include "tst_page_accessibility.moc"

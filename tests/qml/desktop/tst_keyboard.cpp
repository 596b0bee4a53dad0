// The pages as a keyboard drives them on a desktop: Tab and Shift+Tab reach the controls in
// reading order, Enter and Space press them, Escape closes what a tap beside it closes, Tab leaves a
// field of several lines, and the control that holds the focus shows it.
#include "navigation_window.h"
#include "pages/pages.h"
#include "quick_item_search.h"
#include "signed_in_window.h"
#include "vantor/nav/vt_router.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// keysDrive plays a space-separated key script on a route, optionally over a dialog shown through
// the router. It then compares the focused control's name, the visible page type and the dialogs
// on the router's stack with the row. focusName identifies the focus by the nearest objectName
// around it, and shownDialogs reads the router's model while skipping page entries.
// tabTypesNoTabIntoNotes types into the notes field directly, and focusIsShown walks every Tab
// stop looking for a FocusFrame under it. Each slot runs in its own 400 by 800 window, built in
// init and dropped in cleanup.
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Course with one grade, passed after course= to the Exams2 rows.
const char *courseJson = R"({"courseId":7,"courseName":"Mathematik","grades":[{"id":44,"title":"Prüfung 1",
    "date":"2024-10-02","gradeWeight":"1","value":"4.5","isGradeStroked":false,"isPlusPointsPositive":" "}],
    "info":{"average":4.5,"averageCounter":1,"isAverageEnough":"","plusPoints":0.5,"weightAverage":1}})";

// The name of the focused control: its own, or that of the nearest named item around it.
QString focusName(QQuickWindow *window) {
    // Starts at the focused item itself, so a named control answers with its own name, and a
    // focused inner part answers with the nearest named parent. Returns an empty string when
    // nothing holds the focus or no item around it is named.
    for (QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return {};
}

// The views of the dialogs and sheets on the stack, lowest first.
QStringList shownDialogs(VTRouter *router) {
    QStringList views;
    // Goes through the router's rows in model order, so the list keeps the stack's order.
    for (int row = 0; row < router->rowCount(); ++row) {
        const QModelIndex entry = router->index(row);
        // Page entries are skipped; every other kind counts, dialogs and sheets alike.
        if (entry.data(VTRouter::KindRole).value<VTRouter::EntryKind>() == VTRouter::EntryKind::Page)
            continue;
        const QString source = entry.data(VTRouter::SourceRole).toUrl().fileName();
        // Keeps the source file name up to its first dot. A source ending in
        // FeatureRequestWidget.qml gives FeatureRequestWidget, the form the data rows use.
        views.append(source.section(u'.', 0, 0));
    }
    return views;
}

} // namespace

// Each data row and plain slot runs in the window that init builds for it.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void init() {
        m_view = std::make_unique<SignedInWindow>(QSize(400, 800));
        m_window = m_view->window();
        QVERIFY(m_window);
        m_window->requestActivate();
        // Key clicks go to the focus of the active window, so the slots need the window active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    void cleanup() { m_view.reset(); }

    // keys: what is pressed, in order: a key's name, or "Tab>name" for Tab until the control of
    // that name holds the focus. Then: the control holding the focus (empty: not checked), the
    // page on top and the dialogs on the stack.
    void keysDrive_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("dialogs");
        // An empty QString leaves a column unused: no argument, no dialog, or focus not checked.
        const QString none;
        const QString course = u"course="_s + QString::fromUtf8(courseJson);
        QTest::newRow("settings: Tab reaches the entries after the switches")
            << u"Settings2"_s << none << none << u"Tab Tab Tab"_s << u"parentalAccessEntry"_s
            << u"Settings2Widget"_s << QStringList();
        // Five presses more than the row above reach logOutButton, so the entries after
        // parentalAccessEntry are checked in order.
        QTest::newRow("settings: then each entry in order")
            << u"Settings2"_s << none << none << u"Tab Tab Tab Tab Tab Tab Tab Tab"_s << u"logOutButton"_s
            << u"Settings2Widget"_s << QStringList();
        // Four Tabs and one Backtab must end where three Tabs do.
        QTest::newRow("settings: Shift+Tab goes back")
            << u"Settings2"_s << none << none << u"Tab Tab Tab Tab Backtab"_s << u"parentalAccessEntry"_s
            << u"Settings2Widget"_s << QStringList();
        QTest::newRow("settings: Enter opens the parental access")
            << u"Settings2"_s << none << none << u"Tab>parentalAccessEntry Return"_s << none
            << u"ParentalControlWidget"_s << QStringList();
        // The page beneath stays Settings2Widget, and the sheet appears in the dialogs column.
        QTest::newRow("settings: Space opens the feedback sheet")
            << u"Settings2"_s << none << none << u"Tab>feedbackEntry Space"_s << none << u"Settings2Widget"_s
            << QStringList{u"FeatureRequestWidget"_s};
        QTest::newRow("sheet: Escape closes it, Tab goes on from its opener")
            << u"Settings2"_s << none << none << u"Tab>feedbackEntry Space Escape"_s << u"feedbackEntry"_s
            << u"Settings2Widget"_s << QStringList();
        // Focus is not checked here. After four more Tabs from sendButton, the sheet must still be
        // on the stack.
        QTest::newRow("sheet: Tab stays inside it")
            << u"Settings2"_s << none << none << u"Tab>feedbackEntry Space Tab>sendButton Tab Tab Tab Tab"_s
            << none << u"Settings2Widget"_s << QStringList{u"FeatureRequestWidget"_s};
        QTest::newRow("tab bar: Enter switches the tab")
            << u"Settings2"_s << none << none << u"Tab>tab_Noten Return"_s << u"tab_Noten"_s
            << u"GradesWidget"_s << QStringList();
        QTest::newRow("grades: Enter on a course opens its exams")
            << u"Grades"_s << none << none << u"Tab>courseRow Return"_s << none << u"Exams2Widget"_s
            << QStringList();
        QTest::newRow("exams: Enter on a button presses it")
            << u"Exams2"_s << course << none << u"Tab>addExamButton Return"_s << none << u"AddExamWidget"_s
            << QStringList();
        QTest::newRow("add exam: Tab leaves the notes")
            << u"AddExam"_s << u"courseId=7"_s << none << u"Tab>notesField Tab"_s << u"saveButton"_s
            << u"AddExamWidget"_s << QStringList();
        // Return must neither submit the form nor move the focus, so both the focus and the page
        // stay as they were.
        QTest::newRow("add exam: Enter in a one-line field does nothing")
            << u"AddExam"_s << u"courseId=7"_s << none << u"Tab>titleField Return"_s << u"titleField"_s
            << u"AddExamWidget"_s << QStringList();
        QTest::newRow("lesson dialog: Escape gives the focus back to the lesson")
            << u"HomePage"_s << u"isLoaded=true"_s << none << u"Tab>fullLessonCard Return Escape"_s
            << u"fullLessonCard"_s << u"HomePageWidget"_s << QStringList();
        // Shown through the router, barrier-dismissible. Escape must leave the stack empty.
        QTest::newRow("rating dialog: Escape closes it")
            << u"HomePage"_s << u"isLoaded=true"_s << u"RatingComponentWidget"_s << u"Escape"_s << none
            << u"HomePageWidget"_s << QStringList();
        QTest::newRow("rating dialog: Tab goes round its controls")
            << u"HomePage"_s << u"isLoaded=true"_s << u"RatingComponentWidget"_s << u"Tab Tab Tab"_s
            << u"rateButton"_s << u"HomePageWidget"_s << QStringList{u"RatingComponentWidget"_s};
        QTest::newRow("rating dialog: Shift+Tab goes round the other way")
            << u"HomePage"_s << u"isLoaded=true"_s << u"RatingComponentWidget"_s
            << u"Backtab Backtab Backtab"_s << u"stayText"_s << u"HomePageWidget"_s
            << QStringList{u"RatingComponentWidget"_s};
        // Shown as not barrier-dismissible, since keysDrive passes false for names starting with
        // Update. After Escape it is still on the stack.
        QTest::newRow("update dialog: Escape leaves it")
            << u"HomePage"_s << u"isLoaded=true"_s << u"UpdateRequiredWidget"_s << u"Escape"_s << none
            << u"HomePageWidget"_s << QStringList{u"UpdateRequiredWidget"_s};
    }
    void keysDrive() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, dialog);
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, page);
        QFETCH(QStringList, dialogs);
        VTRouter *router = m_view->fixture().services().router();
        m_view->open(route, argument);
        if (!dialog.isEmpty()) {
            // Barrier-dismissible as the pages open it, except the update dialogs.
            router->showDialog(pageView(dialog), {}, !dialog.startsWith(u"Update"_s));
            QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), dialog));
        }

        // Keys are split on single spaces, so a Tab>name target must contain no space.
        for (const QString &key : keys.split(u' ')) {
            if (key.startsWith(u"Tab>"_s)) {
                // mid(4) drops the Tab> prefix and leaves the target name.
                const QString target = key.mid(4);
                // Waits for the page's content: the first stops may come before it has loaded.
                QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), target));
                int presses = 0;
                // At most 60 presses: the post-increment check passes for counts 0 to 59. If the
                // target is never reached, the QCOMPARE below reports the name focused last.
                while (focusName(m_window) != target && presses++ < 60)
                    QTest::keyClick(m_window, Qt::Key_Tab);
                QCOMPARE(focusName(m_window), target);
                continue;
            }
            if (key == u"Backtab"_s)
                QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (key == u"Tab"_s)
                QTest::keyClick(m_window, Qt::Key_Tab);
            else if (key == u"Return"_s)
                QTest::keyClick(m_window, Qt::Key_Return);
            else if (key == u"Space"_s)
                QTest::keyClick(m_window, Qt::Key_Space);
            else if (key == u"Escape"_s)
                QTest::keyClick(m_window, Qt::Key_Escape);
            else
                QFAIL(qPrintable(u"unknown key "_s + key));
        }

        if (!focus.isEmpty())
            QTRY_COMPARE(focusName(m_window), focus);
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), page));
        // The comparison is order-sensitive, lowest entry first, as shownDialogs builds the list.
        QTRY_COMPARE(shownDialogs(router), dialogs);
    }

    // A field of several lines takes no tab character.
    void tabTypesNoTabIntoNotes() {
        m_view->open(u"AddExam"_s, u"courseId=7"_s);
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), u"notesField"_s));
        QQuickItem *notes = findVisibleNamed(m_window->contentItem(), u"notesField"_s);
        // Puts the caret in the field directly, without walking the Tab stops before it.
        notes->forceActiveFocus(Qt::TabFocusReason);
        // Iterating the string literal also yields its terminating zero, which the if skips. Each
        // letter is sent as its own key click.
        for (const char letter : "Kapitel")
            if (letter)
                QTest::keyClick(m_window, letter);
        QTest::keyClick(m_window, Qt::Key_Tab);
        // The text must be exactly Kapitel; a tab character typed by the Tab press would make it
        // differ.
        QCOMPARE(notes->property("text").toString(), u"Kapitel"_s);
        QVERIFY(!notes->hasActiveFocus());
    }

    // Every stop of Tab on a page shows that it holds the focus, except the fields (their cursor
    // shows it) and the controls whose look under keyboard focus the pages keep as it is.
    void focusIsShown_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        // A dialog opened over the page (empty: none), whose stops are then the ones walked.
        QTest::addColumn<QString>("dialog");
        // An item that shows once the page has its content.
        QTest::addColumn<QString>("loaded");
        // Window width for the row, so a page can be walked in both its narrow and its wide
        // layout.
        QTest::addColumn<int>("width");
        const QString none;
        QTest::newRow("settings") << u"Settings2"_s << none << none << u"logOutButton"_s << 400;
        QTest::newRow("grades") << u"Grades"_s << none << none << u"courseRow"_s << 400;
        QTest::newRow("exams") << u"Exams2"_s << u"course="_s + QString::fromUtf8(courseJson) << none
                               << u"examCard_0"_s << 400;
        QTest::newRow("add exam") << u"AddExam"_s << u"courseId=7"_s << none << u"saveButton"_s << 400;
        QTest::newRow("semester list") << u"SemesterNew"_s << none << none << u"semesterCard"_s << 400;
        QTest::newRow("absences") << u"Absences"_s << none << none << u"absenceEntry"_s << 400;
        QTest::newRow("notification options")
            << u"NotificationManager"_s << none << none << u"saveButton"_s << 400;
        QTest::newRow("week, narrow")
            << u"HomePage"_s << u"isLoaded=true"_s << none << u"fullLessonCard"_s << 400;
        QTest::newRow("week, wide") << u"HomePage"_s << u"isLoaded=true"_s << none << u"tableCell"_s << 1280;
        QTest::newRow("cafeteria menu") << u"MensaMenu2"_s << none << none << u"mealCard"_s << 400;
        QTest::newRow("sign-in") << u"Login"_s << none << none << u"loginButton"_s << 400;
        QTest::newRow("rating dialog")
            << u"HomePage"_s << u"isLoaded=true"_s << u"RatingComponentWidget"_s << u"stayText"_s << 400;
    }
    void focusIsShown() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, dialog);
        QFETCH(QString, loaded);
        QFETCH(int, width);
        // Resized before the page opens, so it is laid out at the row's width from the start.
        m_window->resize(width, m_window->height());
        VTRouter *router = m_view->fixture().services().router();
        m_view->open(route, argument);
        if (!dialog.isEmpty())
            router->showDialog(pageView(dialog), {}, true);
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), loaded));
        QList<QQuickItem *> seen;
        QStringList unseen;
        // At most 80 presses. The walk stops on a null focus or on a stop seen before, which means
        // Tab has gone all the way round.
        for (int presses = 0; presses < 80; ++presses) {
            QTest::keyClick(m_window, Qt::Key_Tab);
            QQuickItem *stop = m_window->activeFocusItem();
            if (!stop || seen.contains(stop))
                break;
            seen.append(stop);
            // A frame that holds the focus of a control it has just rebuilt is no stop of Tab.
            if (!stop->activeFocusOnTab())
                continue;
            // Matched by C++ class, so any QML field built on TextInput or TextEdit is skipped, as
            // are items named box.
            if (stop->inherits("QQuickTextInput") || stop->inherits("QQuickTextEdit") ||
                stop->objectName() == u"box"_s)
                continue;
            // The FocusFrame is looked up from the stop itself.
            const bool framed = findVisibleOfType(stop, u"FocusFrame"_s);
            // Misses are collected instead of failing at once, so a single run lists every
            // unframed stop.
            if (!framed)
                unseen.append(u"%1 (%2)"_s.arg(focusName(m_window),
                                               QString::fromLatin1(stop->metaObject()->className())));
        }
        // Fewer than two stops means Tab never got past the first control, and the check below
        // would prove nothing.
        QVERIFY2(seen.size() > 1, "Tab reaches the page's controls");
        QVERIFY2(unseen.isEmpty(), qPrintable(u"focus not shown on: "_s + unseen.join(u", "_s)));
    }

private:
    std::unique_ptr<SignedInWindow> m_view;
    QQuickWindow *m_window = nullptr;
};

// Generates main, which runs initTestCase once and then init, the slot and cleanup for each slot
// and data row.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

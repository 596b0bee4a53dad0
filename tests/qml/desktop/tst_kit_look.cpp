// How the kit and the pages look and behave on a desktop window: the faces the texts are drawn in,
// the size of the busy rings, the wheel over a dialog, the scroll bar, the calculator's presets and
// very long titles.
#include "navigation_window.h"
#include "pages/pages.h"
#include "quick_item_search.h"
#include "signed_in_window.h"
#include "vantor/nav/vt_router.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

// Each slot builds a signed-in 400 by 800 window whose fixture reads the time from m_now, so a
// slot moves the clock by changing that field. Pages are opened through the router, and query
// turns a single key=value argument into route parameters. collectTexts gathers every visible,
// non-blank text for the font check. Other slots create a kit component from inline QML, send
// wheel events straight to the window, or compare scene coordinates to check sizes and centring.
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Exam record passed after exam= to the exam popup row.
const char *examJson = R"({"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1","value":"4.5",
    "isGradeStroked":"0","isPlusPointsPositive":" ","notes":"Kapitel 3"})";

// Two pairs of same-named courses that differ in weight or in whether they count. Passed as the
// mismatches parameter of the compatibility dialog.
const char *mismatches = R"([[{"courseId":101,"name":"Informatik","weight":2.0,"courseCounts":true},
    {"courseId":201,"name":"Informatik","weight":1.0,"courseCounts":true}],
    [{"courseId":102,"name":"Sport","weight":1.0,"courseCounts":false},
    {"courseId":202,"name":"Sport","weight":1.0,"courseCounts":true}]])";

// Used as the course or exam title in every longTitleStaysReadable row.
const QString longName =
    u"Naturwissenschaftliches Ergänzungsfach Biologie und Chemie mit Praktikum im Labor"_s;

void collectTexts(QQuickItem *item, QList<QQuickItem *> &found) {
    // Returns at a hidden item without visiting its children, since a hidden parent hides its
    // whole subtree.
    if (!item->isVisible())
        return;
    // Only QQuickText items with non-blank text after trimming are kept, so whitespace-only labels
    // are not checked.
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

// Splits at the first =, so a JSON value containing = stays whole. courseId=7 gives {courseId: 7}.
// An empty argument gives an empty map, and an argument without = becomes a key with an empty
// value.
QMap<QString, QString> query(const QString &argument) {
    QMap<QString, QString> values;
    if (!argument.isEmpty())
        values.insert(argument.section(u'=', 0, 0), argument.section(u'=', 1));
    return values;
}

} // namespace

// Each slot runs in the window that init builds, with the clock fixed at m_now.
class TestKitLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void init() {
        // A fixed start time, so what the pages show does not depend on when the test runs. The
        // lambda below reads m_now on every call, so later changes take effect.
        m_now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
        m_view = std::make_unique<SignedInWindow>(
            QSize(400, 800),
            std::make_unique<HomeViewFixture>(DevBackendOptions{}, [this] { return m_now; }));
        m_window = m_view->window();
        QVERIFY(m_window);
        // Only exposure is awaited, since these slots send no key presses.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { m_view.reset(); }

    // Every text is drawn in one of the embedded faces, whatever weight it asks for.
    void textsUseTheEmbeddedFaces_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dialogArgument");
        // An item that shows once the content is there.
        QTest::addColumn<QString>("loaded");
        const QString none;
        QTest::newRow("chat tab") << u"zelvo-gpt"_s << none << none << none << u"chatCard"_s;
        QTest::newRow("exam popup") << u"Grades"_s << none << u"ExamDropdownWidget"_s
                                    << u"exam="_s + QString::fromUtf8(examJson) << u"popupTitle"_s;
        QTest::newRow("settings tab") << u"Settings2"_s << none << none << none << u"logOutButton"_s;
        QTest::newRow("grades tab") << u"Grades"_s << none << none << none << u"courseRow"_s;
    }
    void textsUseTheEmbeddedFaces() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, dialog);
        QFETCH(QString, dialogArgument);
        QFETCH(QString, loaded);
        VTRouter *router = m_view->fixture().services().router();
        // goNamed receives the parameters that query built from the row's argument.
        router->goNamed(route, query(argument));
        if (!dialog.isEmpty()) {
            const auto values = query(dialogArgument);
            // Only the first key and value of dialogArgument are passed on; each row here holds at
            // most one.
            router->showDialog(pageView(dialog), {{values.firstKey(), values.first()}}, true);
        }
        // The chat card shows once the count-down is over.
        m_now = m_now.addSecs(4);
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), loaded));

        const QStringList embedded{u"Roboto"_s,
                                   u"Material Icons"_s,
                                   u"Material Icons Round"_s,
                                   u"Material Icons Outlined"_s,
                                   u"Font Awesome 6 Free"_s,
                                   u"Font Awesome 6 Brands"_s};
        QList<QQuickItem *> texts;
        collectTexts(m_window->contentItem(), texts);
        QVERIFY(!texts.isEmpty());
        QStringList strays;
        for (QQuickItem *text : std::as_const(texts)) {
            // QFontInfo reports the family actually matched rather than the one requested. A text
            // whose face is not embedded therefore shows up here under its fallback family.
            const QString family = QFontInfo(text->property("font").value<QFont>()).family();
            if (!embedded.contains(family))
                strays.append(u"\"%1\" in %2"_s.arg(text->property("text").toString().left(30), family));
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(u"; "_s)));
    }

    // The ring is painted at the size it is given.
    void busyRingHasItsSize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("button ring") << 25;
        QTest::newRow("page ring") << 50;
        QTest::newRow("large ring") << 80;
    }
    void busyRingHasItsSize() {
        QFETCH(int, size);
        QQmlComponent component(&m_view->engine());
        // Built from inline QML on the view's engine, where the kit module is imported. The 100 by
        // 100 outer size differs from every tested size, so the check can tell the painted part
        // from the outer item.
        component.setData(
            QByteArray("import QtQuick\nimport Tafelo.Kit\nMyCircularProgressIndicator { width: 100; "
                       "height: 100; size: ") +
                QByteArray::number(size) + "}",
            {});
        // Owned by the unique_ptr and destroyed at the end of the slot; setParentItem only places
        // it in the scene.
        std::unique_ptr<QObject> ring(component.create());
        QVERIFY2(ring, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(ring.get());
        item->setParentItem(m_window->contentItem());
        QQuickItem *indicator = findVisibleNamed(item, u"busyRing"_s);
        QVERIFY(indicator);
        // The indicator's contentItem is the painted part, whose size must equal the requested
        // one.
        auto *painted = indicator->property("contentItem").value<QQuickItem *>();
        QVERIFY(painted);
        QCOMPARE(painted->width(), qreal(size));
        QCOMPARE(painted->height(), qreal(size));
    }

    // A wheel turned over a dialog (the compatibility check), or beside it over the barrier, leaves
    // the page beneath as it is.
    void wheelOverADialogLeavesThePage() {
        // A short window, so the settings list has more content than fits; the QTRY below waits
        // for that.
        m_window->resize(900, 450);
        VTRouter *router = m_view->fixture().services().router();
        router->goNamed(u"Settings2"_s);
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), u"logOutButton"_s));
        QQuickItem *page = findVisibleOfType(m_window->contentItem(), u"Settings2Widget"_s);
        QQuickItem *list =
            findVisibleItem(page, [](QQuickItem *item) { return item->inherits("QQuickFlickable"); });
        QVERIFY(list);
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height());
        const auto turnWheel = [this](QPoint at) {
            // An angleDelta of -360 is three standard notches of 120 towards the end. sendEvent
            // delivers it synchronously to the window.
            QWheelEvent wheel(at, m_window->mapToGlobal(at), {}, {0, -360}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_window, &wheel);
        };
        // Without a dialog the wheel scrolls the page.
        turnWheel(QPoint(20, 225));
        QTRY_VERIFY(list->property("contentY").toReal() > list->property("originY").toReal());
        // Waits for the flick to end before resetting, so the running motion cannot overwrite the
        // reset.
        QTRY_VERIFY(!list->property("moving").toBool());
        list->setProperty("contentY", list->property("originY"));

        router->showDialog(pageView(u"FullYearCoursesEditWidget"_s),
                           {{u"mismatches"_s, QString::fromUtf8(mismatches)}}, true);
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), u"FullYearCoursesEditWidget"_s));
        QQuickItem *dialog = findVisibleOfType(m_window->contentItem(), u"FullYearCoursesEditWidget"_s);
        // First over the dialog's centre, then at the point used above, which now lies over the
        // barrier.
        for (const QPoint at : {centreOf(dialog), QPoint(20, 225)}) {
            turnWheel(at);
            // A page the wheel reaches starts moving at once.
            QVERIFY(!list->property("moving").toBool());
            QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        }
    }

    // Scrolling shows and hides the kit's scroll bar without a warning.
    void scrollBarWarnsNothing() {
        // From here on, any logged warning fails the slot, whatever its text.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        m_window->resize(900, 450);
        m_view->fixture().services().router()->goNamed(u"Settings2"_s);
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), u"logOutButton"_s));
        QQuickItem *page = findVisibleOfType(m_window->contentItem(), u"Settings2Widget"_s);
        QQuickItem *list =
            findVisibleItem(page, [](QQuickItem *item) { return item->inherits("QQuickFlickable"); });
        QQuickItem *bar =
            findVisibleItem(page, [](QQuickItem *item) { return item->inherits("QQuickScrollBar"); });
        QVERIFY(list && bar);
        const QPoint at = centreOf(list);
        // One notch of 120, enough to move the list and wake the bar.
        QWheelEvent wheel(at, m_window->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
        QTRY_VERIFY(bar->property("active").toBool());
        // The bar must become active and then inactive again, which covers both showing and
        // hiding.
        QTRY_VERIFY(!bar->property("active").toBool());
    }

    // The five presets stand in a row centred in the sheet.
    void calculatorPresetsAreCentred_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("narrow") << QSize(400, 800);
        QTest::newRow("wide") << QSize(1280, 800);
    }
    void calculatorPresetsAreCentred() {
        QFETCH(QSize, size);
        m_window->resize(size);
        VTRouter *router = m_view->fixture().services().router();
        router->goNamed(u"Grades"_s);
        // The sheet opens over the grades page with an average of 4.5.
        router->showBottomSheet(pageView(u"GradeCalculatorWidget"_s), {{u"average"_s, 4.5}});
        // Waits for the last preset, by which time the first one has loaded too.
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), u"preset_5.25"_s));
        QQuickItem *first = findVisibleNamed(m_window->contentItem(), u"preset_3.25"_s);
        QQuickItem *last = findVisibleNamed(m_window->contentItem(), u"preset_5.25"_s);
        QQuickItem *row = findVisibleNamed(m_window->contentItem(), u"presets"_s);
        QVERIFY(first && last && row);
        // The margins are measured to the row's parent, the room the row is centred in.
        QQuickItem *room = row->parentItem();
        const qreal left = first->mapToScene(QPointF(0, 0)).x() - room->mapToScene(QPointF(0, 0)).x();
        const qreal right =
            room->mapToScene(QPointF(room->width(), 0)).x() - last->mapToScene(QPointF(last->width(), 0)).x();
        // For example, a room from x 0 to 400 with the first preset starting at 40 and the last
        // ending at 361 gives 40 and 39, within the 1 px allowed.
        QVERIFY2(qAbs(left - right) <= 1,
                 qPrintable(u"%1 on the left, %2 on the right"_s.arg(left).arg(right)));
    }

    // A very long title shrinks to a readable size, no further, and is cut there.
    void longTitleStaysReadable_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("text");
        QTest::newRow("course row")
            << u"SemesterView"_s
            << uR"(semesterCourses={"info":{"periodName":"HS 2025","periodId":7,"average":4.5,"plusPoints":1},)"
               uR"("data":[{"courseName":"%1","courseCounts":true,"info":{"average":4.5,"plusPoints":0.5}}]})"_s
                   .arg(longName)
            << u"courseName"_s;
        QTest::newRow("course page")
            << u"Exams2"_s
            << uR"(course={"courseId":7,"courseName":"%1","grades":[],"info":{"average":4.5}})"_s.arg(
                   longName)
            << u"courseName"_s;
        QTest::newRow("exam detail")
            << u"ViewExam"_s
            << uR"(grade={"id":44,"title":"%1","date":"2024-10-02","gradeWeight":"1","value":"4.5"})"_s.arg(
                   longName)
            << u"examTitle"_s;
    }
    void longTitleStaysReadable() {
        QFETCH(QString, route);
        QFETCH(QString, argument);
        QFETCH(QString, text);
        m_view->fixture().services().router()->goNamed(route, query(argument));
        QTRY_VERIFY(findVisibleNamed(m_window->contentItem(), text));
        QQuickItem *title = findVisibleNamed(m_window->contentItem(), text);
        // Once laid out in its place.
        QTRY_VERIFY(title->property("truncated").toBool());
        // Scene distance covered by 100 local units, which is the item's vertical scale times 100.
        // A title scaled to 0.8 gives 80.
        const qreal scale = title->mapToScene(QPointF(0, 100)).y() - title->mapToScene(QPointF(0, 0)).y();
        // Pixel size times scale. 15 px at 0.8 is drawn at 12 and passes.
        const qreal shown = title->property("font").value<QFont>().pixelSize() * scale / 100;
        QVERIFY2(shown >= 11.9, qPrintable(u"drawn at %1 px"_s.arg(shown)));
        // Cut inside the window.
        QVERIFY(title->mapToScene(QPointF(title->width(), 0)).x() <= m_window->width());
    }

private:
    // Read by the fixture's clock lambda. It is declared before m_view, so it is destroyed after
    // the fixture that reads it.
    QDateTime m_now;
    std::unique_ptr<SignedInWindow> m_view;
    QQuickWindow *m_window = nullptr;
};

// Generates main, which runs initTestCase once and then init, the slot and cleanup for each slot
// and data row.
QTEST_MAIN(TestKitLook)
#include "tst_kit_look.moc"

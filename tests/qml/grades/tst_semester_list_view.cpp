// The semester list as shown: what the search leaves and which semester a tap opens.
#include "app_state.h"
#include "custom_code/navigation/route_resolution.h"
#include "shown_pages.h"
#include "vantor/nav/vt_router.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Depth-first search matching objectName exactly; an invisible item ends the search of its whole
// subtree, so visible children under a hidden parent are never found.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found) {
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

QList<QQuickItem *> shown(QQuickWindow *window, const QString &name) {
    QList<QQuickItem *> found;
    collect(window->contentItem(), name, found);
    return found;
}

// Clicks at the horizontal centre, 8 pixels above the bottom edge: for a 300×100 item at scene
// (0,0), the click lands at (150,92).
void tap(QQuickWindow *window, QQuickItem *item) {
    QTest::mouseClick(window, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() - 8)).toPoint());
}

} // namespace

class TestSemesterListView : public QObject {
    Q_OBJECT

private slots:
    void searchThenTapOpensTheShownSemester() {
        ShownPages pages;
        QVERIFY(pages.isShown());
        HomeViewFixture &fixture = pages.fixture;
        QQuickWindow *window = pages.window;
        VTRouter *router = fixture.services().router();
        router->goNamed(u"SemesterNew"_s);
        // The backend's list: the current semester, then a past one.
        QTRY_COMPARE(shown(window, u"semesterCard"_s).size(), 2);
        // Index 1 is the past semester, following the backend's order.
        const Json past = fixture.state().semester().at(1);
        const QString pastName = QString::fromStdString(past.at("info").at("periodName").get<std::string>());

        QQuickItem *search = shown(window, u"semesterSearch"_s).value(0);
        QVERIFY(search);
        search->forceActiveFocus();
        // Each letter is sent as a key through toLatin1, so the typed name must be Latin-1.
        for (const QChar letter : pastName.toUpper())
            QTest::keyClick(window, letter.toLatin1());
        QTRY_COMPARE(shown(window, u"semesterCard"_s).size(), 1);

        tap(window, shown(window, u"semesterCard"_s).constFirst());
        QTRY_VERIFY(router->location().startsWith(u"/grades?"_s));
        // The arguments of the opened route must carry the whole past semester, not just its name.
        const Json arguments = router->currentRoute()->page.arguments;
        QVERIFY(arguments.at("isSemester") == Json(true));
        QCOMPARE(writeJson(arguments.at("semesterCourses")), writeJson(past));
        // The stored list keeps both semesters: searching and opening one leaves the state
        // unchanged.
        QCOMPARE(fixture.state().semester().size(), 2u);
    }
};

QTEST_MAIN(TestSemesterListView)
#include "tst_semester_list_view.moc"

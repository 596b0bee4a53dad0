// What an assistive program reads of the controls that open over a page or stand in for it: the
// entries of an open dropdown and the access-denied card.
#include "accessibility_walk.h"
#include "home_fixture.h"
#include "navigation_window.h"
#include "quick_item_search.h"
#include "vantor/kit/secret_text_accessible.h"
#include "vantor/nav/vt_router.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// Whether the window's accessibility tree names a node with that text.
bool treeSays(QAccessibleInterface *node, const QString &text) {
    if (!node)
        return false;
    if (node->text(QAccessible::Name).contains(text))
        return true;
    for (int child = 0; child < node->childCount(); ++child)
        if (treeSays(node->child(child), text))
            return true;
    return false;
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpLook();
        installSecretTextAccessibility();
        // As with a screen reader running when the application starts.
        QAccessible::setActive(true);
    }

    // route: the page; opener: the control tapped first (empty: none); said: texts the tree must
    // hold; denied: the backend areas withheld.
    void everyEntryIsNamed_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("denied");
        QTest::newRow("school dropdown, open")
            << u"MensaLogin"_s << u"schoolDropDown"_s << QStringList{u"Kantonsschule"_s} << QString();
        QTest::newRow("access denied on the absences tab")
            << u"Absences"_s << QString()
            << QStringList{u"Zugriff verweigert"_s, u"Du darfst nicht auf diese Seite zugreifen"_s,
                           u"Zurück"_s}
            << u"absences"_s;
    }
    void everyEntryIsNamed() {
        QFETCH(QString, route);
        QFETCH(QString, opener);
        QFETCH(QStringList, said);
        QFETCH(QString, denied);
        HomeViewFixture fixture;
        if (!denied.isEmpty())
            fixture.server().state().deniedAreas.insert(denied);
        QQmlApplicationEngine engine;
        QQuickWindow *window = openNavigationWindow(engine, {400, 800});
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        fixture.services().router()->goNamed(route);
        if (!opener.isEmpty()) {
            QTRY_VERIFY(findTappableNamed(window->contentItem(), opener));
            QQuickItem *box = findVisibleNamed(findTappableNamed(window->contentItem(), opener), u"box"_s);
            QTRY_VERIFY(box && box->isEnabled());
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(box));
            QTRY_VERIFY(box->property("popup").value<QObject *>()->property("opened").toBool());
        }
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        for (const QString &text : std::as_const(said))
            QTRY_VERIFY2(treeSays(root, text), qPrintable(text));
        const QStringList faults = accessibilityFaults(window);
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(u"%1 faults"_s.arg(faults.size())));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"

/*
 * Loads the student and parent sign-in pages in a real Quick view with accessibility switched on
 * and types a secret into each password field through key clicks. It then walks the whole
 * accessibility tree from the window down and fails if any text of any node contains the secret.
 * It also checks that the field stays reachable in that tree as an editable, password-flagged node
 * named by its label. The secret-text accessibility hook is installed once in initTestCase, before
 * any view is created.
 */
#include "page_fixture.h"
#include "shell/app_services.h"
#include "vantor/kit/secret_text_accessible.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTest>

// The QML modules are linked as static plugins, so they are imported here for the engine to
// resolve the pages' imports.
Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// What the accessibility tree below node says, and whether it reaches item.
struct BusView {
    // Every text kind of every visited node is collected in depth-first order, empty texts
    // included.
    QStringList texts;
    bool reachesItem = false;

    BusView(QAccessibleInterface *node, const QObject *item) { walk(node, item, 0); }

private:
    // The depth limit of 100 stops the recursion on a tree that is very deep or loops back on
    // itself.
    void walk(QAccessibleInterface *node, const QObject *item, int depth) {
        if (!node || depth > 100)
            return;
        // Once any visited node wraps item, the flag stays true for the rest of the walk.
        reachesItem = reachesItem || node->object() == item;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description,
                                       QAccessible::Help, QAccessible::Accelerator})
            texts.append(node->text(kind));
        // Nodes that also expose a text interface add their full content, from offset 0 to
        // characterCount.
        if (QAccessibleTextInterface *text = node->textInterface())
            texts.append(text->text(0, text->characterCount()));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), item, depth + 1);
    }
};

} // namespace

class TestSecretFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The style is set before any view is created in this test.
        QQuickStyle::setStyle(u"Material"_s);
        installSecretTextAccessibility();
    }

    void secretIsNeverOnTheAccessibilityBus_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("name");
        QTest::newRow("student password")
            << u"LoginWidget"_s << u"passwordField"_s << u"Geheim-Pass-42"_s << u"Passwort"_s;
        QTest::newRow("parent code") << u"ParentalCodeWidget"_s << u"pinInput"_s << demoParentCode
                                     << u"Code"_s;
    }

    void secretIsNeverOnTheAccessibilityBus() {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, secret);
        QFETCH(QString, name);
        PageFixture f;
        AppServices services(f.context());
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/"_s);
        view.resize(400, 800);
        view.setSource(QUrl(u"qrc:/Tafelo/Pages/"_s + page + u".qml"_s));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessible::setActive(true);

        auto *input = view.rootObject()->findChild<QQuickItem *>(field);
        QVERIFY(input);
        // An assistive program moves the focus into the field, and the user types.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(input);
        // The action interface is required so that focus can be moved the way an assistive program
        // would move it.
        QVERIFY(node && node->actionInterface());
        node->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QVERIFY(node->state().focused);
        for (const QChar c : secret)
            QTest::keyClick(&view, c.toLatin1());
        // This confirms that the keystrokes reached the field before the tree is searched for
        // them.
        QCOMPARE(input->property("text").toString(), secret);

        const BusView bus(QAccessible::queryAccessibleInterface(&view), input);
        for (const QString &text : bus.texts)
            QVERIFY2(!text.contains(secret), qPrintable(text));
        // The field itself is on the bus, as a password field with its name.
        QVERIFY(bus.reachesItem);
        // The node must be listed as a child of its parent, not only exist as a standalone
        // interface.
        QVERIFY(node->parent() && node->parent()->indexOfChild(node) >= 0);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QVERIFY(node->state().passwordEdit);
        QCOMPARE(node->text(QAccessible::Name), name);
        // Accessibility is switched off again so that its state does not carry into the next data
        // row.
        QAccessible::setActive(false);
    }
};

QTEST_MAIN(TestSecretFields)
#include "tst_secret_fields.moc"

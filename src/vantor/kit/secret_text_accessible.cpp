/*
 * Registers a factory that gives items whose secretText property is true their own accessible
 * interface: a childless, editable, password-marked text with a name, a screen rectangle, a focus
 * state and one set-focus action, but no content text. Every other object gets null from this
 * factory.
 */
#include "vantor/kit/secret_text_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

class SecretTextAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit SecretTextAccessible(QQuickItem *item)
        : QAccessibleObject(item) {}

    QWindow *window() const override { return item()->window(); }

    // The nearest ancestor on the bus, or the window.
    QAccessibleInterface *parent() const override {
        // Walks up the item parents and returns the first that has an interface; reaching the
        // window's content item returns the window's interface instead of querying the content
        // item.
        QQuickWindow *window = item()->window();
        for (QQuickItem *above = item()->parentItem(); above; above = above->parentItem()) {
            if (window && above == window->contentItem())
                return QAccessible::queryAccessibleInterface(window);
            if (QAccessibleInterface *found = QAccessible::queryAccessibleInterface(above))
                return found;
        }
        return nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // The name comes from the attached Accessible.name, then the placeholder, then a label
    // property; every other text kind, the value included, is empty, so the field's content never
    // reaches the bus.
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        const QString name =
            QQmlProperty(object(), u"Accessible.name"_s, qmlContext(object())).read().toString();
        if (!name.isEmpty())
            return name;
        const QString placeholder = object()->property("placeholderText").toString();
        return placeholder.isEmpty() ? object()->property("label").toString() : placeholder;
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = item()->hasActiveFocus();
        state.editable = true;
        state.passwordEdit = true;
        state.invisible = !item()->isVisible();
        return state;
    }
    QRect rect() const override {
        const QQuickWindow *window = item()->window();
        if (!window)
            return {};
        // The item's own rectangle mapped to scene coordinates and shifted by the window's screen
        // origin gives global coordinates.
        const QRectF inScene = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
        return inScene.toAlignedRect().translated(window->mapToGlobal(QPoint(0, 0)));
    }

    // Only the action interface is offered; no text interface exposes the content.
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString &name) override {
        if (name == setFocusAction())
            item()->forceActiveFocus();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }
};

QAccessibleInterface *secretTextFactory(const QString &, QObject *object) {
    auto *item = qobject_cast<QQuickItem *>(object);
    // Items without the property, or with it false, are left to other factories.
    if (!item || !item->property("secretText").toBool())
        return nullptr;
    return new SecretTextAccessible(item);
}

} // namespace

void installSecretTextAccessibility() {
    QAccessible::installFactory(secretTextFactory);
}

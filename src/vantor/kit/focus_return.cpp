#include "focus_return.h"

#include "key_activation.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Whether item shows that it holds the focus: a toolkit control's visual focus, or the frame of a
// control pressed through KeyActivation.
bool showsFocus(QQuickItem *item) {
    if (const auto *keys =
            qobject_cast<KeyActivation *>(qmlAttachedPropertiesObject<KeyActivation>(item, false)))
        return keys->focusShown();
    return item->property("visualFocus").toBool();
}

} // namespace

void FocusReturn::componentComplete() {
    const auto *item = qobject_cast<QQuickItem *>(parent());
    if (!item || !item->window())
        return;
    QQuickItem *holder = item->window()->activeFocusItem();
    // A focus the item has taken already is no control to go back to.
    if (!holder || holder == item || item->isAncestorOf(holder))
        return;
    m_holder = holder;
    m_shown = showsFocus(holder);
}

FocusReturn::~FocusReturn() {
    if (!m_holder)
        return;
    // Once the item has gone and what its closing started (a page pushed over) has settled.
    QQuickItem *holder = m_holder;
    const Qt::FocusReason reason = m_shown ? Qt::TabFocusReason : Qt::OtherFocusReason;
    QTimer::singleShot(0, holder, [holder, reason] {
        QQuickWindow *window = holder->window();
        if (!window || !holder->isVisible() || !holder->isEnabled())
            return;
        // A container that kept the focus of a destroyed child is no control that took it.
        const QQuickItem *focused = window->activeFocusItem();
        if (focused && focused->activeFocusOnTab())
            return;
        holder->forceActiveFocus(reason);
    });
}

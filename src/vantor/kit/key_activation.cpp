/*
 * Filters the key and focus events of the item the attachment was made for. A plain Return, Enter
 * or accepted Space is consumed and turns into activated(), and each focus change updates
 * focusShown from the reason the focus arrived.
 */
#include "key_activation.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QQuickItem>

KeyActivation::KeyActivation(QObject *parent)
    : QObject(parent) {
    auto *item = qobject_cast<QQuickItem *>(parent);
    if (!item)
        return;
    item->setActiveFocusOnTab(true);
    // The toolkit's buttons press on Space themselves; a second press would run them twice.
    m_takesSpace = !item->inherits("QQuickAbstractButton");
    item->installEventFilter(this);
}

bool KeyActivation::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           (m_takesSpace && key->key() == Qt::Key_Space);
        // Only the keypad modifier is ignored, so Shift+Enter or Ctrl+Space pass on to the item
        // untouched.
        if (!press || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            break;
        // A held key emits once, yet its repeats are still consumed so the item does not act on
        // them.
        if (!key->isAutoRepeat())
            emit activated();
        return true;
    }
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        setFocusShown(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason);
        break;
    }
    case QEvent::FocusOut:
        setFocusShown(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyActivation::setFocusShown(bool shown) {
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    emit focusShownChanged();
}

/*
 * Keeps one table of highlightable items by key for the whole process, and runs a tour over a
 * fixed list of targets. The controller looks up each target's key through m_lookup, which by
 * default reads the CoachMarkKeys singleton, and passes over targets that are not on screen. It
 * reports every step through the single changed() signal. show() must come first, because next()
 * and skip() do nothing while the tour is inactive; both ending paths emit their signal before
 * dismiss() clears the state.
 */
#include "components/coach_mark/coach_mark_controller.h"

#include <QJSEngine>
#include <QQuickWindow>

CoachMarkKeys *CoachMarkKeys::instance() {
    // Created once and never deleted, so the pointer stays valid for the rest of the process.
    static CoachMarkKeys *keys = new CoachMarkKeys;
    return keys;
}

CoachMarkKeys *CoachMarkKeys::create(QQmlEngine *, QJSEngine *) {
    // CppOwnership stops the QML engine from deleting the shared instance when it drops its
    // reference.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void CoachMarkKeys::attach(const QString &key, QQuickItem *item) {
    // A second attach with the same key replaces the earlier item; the QPointer becomes null if
    // the item is destroyed without detaching.
    m_items.insert(key, item);
}

void CoachMarkKeys::detach(const QString &key, QQuickItem *item) {
    // Removes the key only while it still maps to this item, so a page torn down after a newer
    // page attached the same key leaves the newer item in place.
    if (m_items.value(key) == item)
        m_items.remove(key);
}

QQuickItem *CoachMarkKeys::itemFor(const QString &key) const {
    return m_items.value(key);
}

CoachMarkController::CoachMarkController(QList<CoachMarkTarget> targets, QObject *parent)
    : QObject(parent)
    , m_targets(std::move(targets))
    , m_lookup([](const QString &key) { return CoachMarkKeys::instance()->itemFor(key); }) {}

QString CoachMarkController::title() const {
    // Empty while m_index is still -1, before any target has been shown.
    return m_index >= 0 && m_index < m_targets.size() ? m_targets[m_index].title : QString();
}

QString CoachMarkController::description() const {
    return m_index >= 0 && m_index < m_targets.size() ? m_targets[m_index].description : QString();
}

void CoachMarkController::show() {
    m_active = true;
    showTarget(0);
}

void CoachMarkController::next() {
    if (m_active)
        showTarget(m_index + 1);
}

void CoachMarkController::skip() {
    if (m_active)
        end(true);
}

void CoachMarkController::dismiss() {
    m_active = false;
    m_target = nullptr;
    emit changed();
}

void CoachMarkController::showTarget(int index) {
    // Walks forward from index to the first target whose item is on screen. For example, with
    // targets 0 to 2 and target 1 hidden, next() from 0 lands on 2.
    for (; index < m_targets.size(); ++index) {
        QQuickItem *item = m_lookup(m_targets[index].key);
        if (isOnScreen(item)) {
            m_index = index;
            m_target = item;
            emit changed();
            return;
        }
    }
    // m_index >= 0 means some target was shown, so running off the end finishes the tour; if no
    // target was ever shown, the tour is only dismissed and no signal is sent.
    if (m_index >= 0)
        end(false);
    else
        dismiss();
}

bool CoachMarkController::isOnScreen(const QQuickItem *item) {
    if (!item || !item->isVisible() || !item->window())
        return false;
    // Intersects the item's scene rectangle with every clipping ancestor and then with the window;
    // an empty remainder means no part of the item can be seen.
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *above = item->parentItem(); above; above = above->parentItem())
        if (above->clip())
            shown &= above->mapRectToScene(above->boundingRect());
    shown &= QRectF(QPointF(0, 0), item->window()->size());
    return !shown.isEmpty();
}

void CoachMarkController::end(bool wasSkipped) {
    if (wasSkipped)
        emit skipped();
    else
        emit finished();
    dismiss();
}

qreal CoachMarkController::cardTop(qreal holeTop, qreal holeBottom, qreal cardHeight, qreal windowHeight) {
    const qreal below = holeBottom + contentPadding();
    if (below + cardHeight <= windowHeight)
        return below;
    const qreal above = holeTop - contentPadding() - cardHeight;
    if (above >= 0)
        return above;
    // Example: window 800, card 300, hole from 200 to 700. Below: 720 + 300 > 800. Above: 200 - 20
    // - 300 < 0. So the card sits at 800 - 300 - 20 = 480.
    return qMax<qreal>(0, windowHeight - cardHeight - contentPadding());
}

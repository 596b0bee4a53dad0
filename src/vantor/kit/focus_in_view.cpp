#include "focus_in_view.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

// Room kept beside a control that has to be scrolled to, so that its focus outline shows too.
constexpr qreal outlineRoom = 8;

// Moves flickable's content by the least that brings rect (in flickable's coordinates) between
// top and bottom, within the content's bounds. The start of a rect taller than that shows.
void scrollToShow(QQuickItem *flickable, const QRectF &rect, qreal top, qreal bottom) {
    if (rect.top() >= top && rect.bottom() <= bottom)
        return;
    const qreal contentY = flickable->property("contentY").toReal();
    const qreal originY = flickable->property("originY").toReal();
    const qreal lowest = originY - flickable->property("topMargin").toReal();
    const qreal highest =
        std::max(lowest, originY + flickable->property("contentHeight").toReal() +
                             flickable->property("bottomMargin").toReal() - flickable->height());
    if (highest <= lowest)
        return;
    const qreal room = std::min(outlineRoom, std::max<qreal>(0, (bottom - top - rect.height()) / 2));
    const qreal shift = rect.top() < top || rect.height() > bottom - top ? rect.top() - room - top
                                                                         : rect.bottom() + room - bottom;
    const qreal target = std::clamp(contentY + shift, lowest, highest);
    if (target != contentY)
        flickable->setProperty("contentY", target);
}

} // namespace

void FocusInView::setArea(QQuickItem *area) {
    if (area == m_area)
        return;
    disconnect(m_windowChange);
    m_area = area;
    if (area)
        m_windowChange = connect(area, &QQuickItem::windowChanged, this, &FocusInView::follow);
    follow(area ? area->window() : nullptr);
    emit areaChanged();
}

void FocusInView::setEndRoom(qreal room) {
    if (qFuzzyCompare(room, m_endRoom))
        return;
    m_endRoom = room;
    emit endRoomChanged();
}

void FocusInView::follow(QQuickWindow *window) {
    disconnect(m_focusChange);
    if (window)
        m_focusChange =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusInView::showFocused);
}

void FocusInView::showFocused() {
    if (!m_area || !m_area->window())
        return;
    QQuickItem *focused = m_area->window()->activeFocusItem();
    QList<QQuickItem *> scrollers;
    QQuickItem *inside = focused;
    for (; inside && inside != m_area; inside = inside->parentItem())
        if (inside != focused && inside->inherits("QQuickFlickable"))
            scrollers.append(inside);
    if (!inside)
        return;
    // The innermost first: each outer one then sees where the inner ones have put the control.
    for (QQuickItem *flickable : scrollers) {
        const QRectF rect = focused->mapRectToItem(flickable, focused->boundingRect());
        const QPointF areaTop = m_area->mapToItem(flickable, QPointF(0, 0));
        const QPointF areaEnd = m_area->mapToItem(flickable, QPointF(0, m_area->height() - m_endRoom));
        scrollToShow(flickable, rect, std::max<qreal>(0, areaTop.y()),
                     std::min(flickable->height(), areaEnd.y()));
    }
}

/*
 * Shrinks the preferred size until the framed window fits, then centres the framed box.
 */
#include "window_geometry.h"

QRect initialWindowGeometry(QSize preferred, QRect available, QMargins frame) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (available.isEmpty())
        return QRect(QPoint(frame.left(), frame.top()), preferred);
    // Example: area (0,0,1920,1040), frame (8,31,8,8), preferred 1200x1100 gives 1200x1001, framed
    // 1216x1040 at (352,0), content at (360,31).
    const QSize size = preferred.boundedTo(available.size() - frameSize);
    const QSize framed = size + frameSize;
    const QPoint frameTopLeft(available.x() + (available.width() - framed.width()) / 2,
                              available.y() + (available.height() - framed.height()) / 2);
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
}

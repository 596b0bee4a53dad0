#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window's content first opens: the preferred size, but never so large that the
// window with its frame (title bar, borders) leaves the screen's available area (without task
// bars and docks), the framed window centred in that area.
QRect initialWindowGeometry(QSize preferred, QRect available, QMargins frame);

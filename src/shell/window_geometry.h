#pragma once

#include <QRect>
#include <QSize>

// Where the main window first opens: the preferred size, but never larger than the screen's
// available area (without task bars and docks), centred in that area.
QRect initialWindowGeometry(QSize preferred, QRect available);

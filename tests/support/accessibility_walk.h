#pragma once

#include <QStringList>

class QQuickWindow;

// What an assistive program reading the window's accessibility tree would miss, one line per fault:
// - a control on the tree (button, tab, field, list row, ...) without a name;
// - a page (a TafeloPage) that is not on the tree with a name;
// - a tap area (MouseArea, TapHandler) that no named control on the tree covers, except a page's or
//   dialog's own tap that takes the focus away and a MouseArea marked Accessible.ignored;
// - a text (not an icon glyph, not marked Accessible.ignored) that neither it nor a node around it
//   on the tree says.
// Only what is visible (and not fully transparent) counts. Empty when the window reads well.
QStringList accessibilityFaults(QQuickWindow *window);

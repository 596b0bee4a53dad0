#pragma once

#include <QStringList>

class QQuickWindow;

// The texts in the window (shown or not) that would take markup in their text as rich text: every
// Text and TextEdit, a control's own included, whose format is not plain text. Exempt are texts set
// in an icon font, the hints Qt's fields draw (the program's own words) and the label a control
// draws for a text it does not have. One line each; empty when outside data can only ever show as
// the characters it holds.
QStringList richTextFaults(QQuickWindow *window);

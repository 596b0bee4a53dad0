#pragma once

#include <QString>
#include <QStringList>

// What a start that ends before the window shows tells the user: the reason and the lines that
// explain it (a view's errors), addresses without their queries as in every printed line.
QString startFailureText(const QString &reason, const QStringList &errorLines);

// Shows that text where the user sees it. The Windows program has no console, so there it is a
// message box; elsewhere the terminal has shown the reason and the lines already.
void showStartFailure(const QString &text);

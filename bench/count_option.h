#pragma once

#include <QString>

class QCoreApplication;

// Reads the program's command line with its one count option (--name <valueName>), at least 1;
// --help prints the options and ends the program.
int countOption(const QCoreApplication &app, const QString &name, const QString &description,
                const QString &valueName, const QString &defaultValue);

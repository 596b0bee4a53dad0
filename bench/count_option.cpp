/*
 * Reads one integer option from the command line and clamps it to at least 1. process handles
 * --help and stops the program there. A value that is not a number gives 0 from toInt, so
 * "--seconds abc" and "--seconds -5" both yield 1.
 */
#include "count_option.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

int countOption(const QCoreApplication &app, const QString &name, const QString &description,
                const QString &valueName, const QString &defaultValue) {
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption option(name, description, valueName, defaultValue);
    parser.addOption(option);
    parser.process(app);
    return std::max(1, parser.value(option).toInt());
}

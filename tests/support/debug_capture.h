#pragma once

#include <QStringList>

// Collects every debug, warning and other message while it lives.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    QStringList messages() const;
    qsizetype count(const QString &start) const;
};

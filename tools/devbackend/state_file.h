#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <optional>
#include <string>

// One JSON file that keeps the backend's state between runs, replaced atomically and only when
// its content changed.
class StateFile {
public:
    explicit StateFile(QString path);

    struct Read {
        std::optional<Json> state; // none when there is no file yet
        QString error;             // set when the file exists but cannot be used
    };
    Read read();
    bool writeIfChanged(const Json &state);

    const QString &path() const { return m_path; }

private:
    QString m_path;
    std::string m_written;
};

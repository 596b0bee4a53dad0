#pragma once

#include "vantor/json/json_value.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <optional>

// How one path misbehaves until its switch is cleared.
struct Fault {
    std::optional<int> status{};        // answer with this status instead
    std::chrono::milliseconds delay{0}; // wait before answering
    bool drop = false;                  // close the connection without an answer
    bool malformed = false;             // 200 with a body that is not JSON
    bool hold = false;                  // answer only once a test releases the held requests

    // None when the description is not an object of the known members.
    static std::optional<Fault> fromJson(const Json &description);
};

class FaultSwitches {
public:
    void set(const QString &path, const Fault &fault) { m_faults.insert(path, fault); }
    void clear() { m_faults.clear(); }
    std::optional<Fault> forPath(const QString &path) const;

private:
    QHash<QString, Fault> m_faults;
};

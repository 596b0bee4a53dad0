/*
 * Turns a test's fault description into a Fault, and finds the fault switched on for a path,
 * matched by the exact path string.
 */
#include "fault_switches.h"

std::optional<Fault> Fault::fromJson(const Json &description) {
    if (!description.is_object())
        return std::nullopt;
    Fault fault;
    // Any unknown key, or a value of the wrong type or out of range such as status 600, rejects
    // the whole description; "path" names the switch and is skipped.
    for (const auto &[key, value] : description.items()) {
        if (key == "path")
            continue;
        if (key == "status" && value.is_number_integer() && value.get<int>() >= 100 &&
            value.get<int>() <= 599)
            fault.status = value.get<int>();
        else if (key == "delayMs" && value.is_number_integer() && value.get<int>() >= 0)
            fault.delay = std::chrono::milliseconds(value.get<int>());
        else if (key == "drop" && value.is_boolean())
            fault.drop = value.get<bool>();
        else if (key == "malformed" && value.is_boolean())
            fault.malformed = value.get<bool>();
        else if (key == "hold" && value.is_boolean())
            fault.hold = value.get<bool>();
        else
            return std::nullopt;
    }
    return fault;
}

std::optional<Fault> FaultSwitches::forPath(const QString &path) const {
    const auto found = m_faults.constFind(path);
    if (found == m_faults.constEnd())
        return std::nullopt;
    return *found;
}

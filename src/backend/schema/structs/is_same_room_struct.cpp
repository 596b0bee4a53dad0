/*
 * Reads and writes the optional isSameRoom flag of a lesson record, in plain JSON and in the
 * route-parameter text form.
 */
#include "backend/schema/structs/is_same_room_struct.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

std::optional<IsSameRoomStruct> IsSameRoomStruct::fromMap(const Json &map) {
    const auto found = map.find("isSameRoom");
    // A missing or null flag still gives a record, with the flag none; only a value of another
    // kind fails.
    if (found == map.end() || found->is_null())
        return IsSameRoomStruct();
    if (!found->is_boolean())
        return std::nullopt;
    return IsSameRoomStruct(found->get<bool>());
}

std::optional<IsSameRoomStruct> IsSameRoomStruct::maybeFromMap(const std::optional<Json> &value) {
    if (!value || !value->is_object())
        return std::nullopt;
    return fromMap(*value);
}

Json IsSameRoomStruct::toMap() const {
    Json map = Json::object();
    if (m_isSameRoom)
        map["isSameRoom"] = *m_isSameRoom;
    return map;
}

Json IsSameRoomStruct::toSerializableMap() const {
    Json map = Json::object();
    if (m_isSameRoom)
        map["isSameRoom"] = *m_isSameRoom ? "true" : "false";
    return map;
}

bool IsSameRoomStruct::operator==(const IsSameRoomStruct &other) const {
    // None equals false, so a record without the flag and one with false compare equal; hash
    // applies the same rule to stay consistent with equality.
    return m_isSameRoom.value_or(false) == other.m_isSameRoom.value_or(false);
}

size_t IsSameRoomStruct::hash() const {
    return qHashMulti(0, m_isSameRoom.value_or(false));
}

QString IsSameRoomStruct::debugText() const {
    return u"IsSameRoomStruct("_s + writeJsonText(toMap()) + u')';
}

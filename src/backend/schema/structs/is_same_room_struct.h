#pragma once

#include "backend/schema/structs/base_struct.h"

#include <optional>

// Whether a lesson is in its usual room.
class IsSameRoomStruct : public VTFirebaseStruct {
public:
    IsSameRoomStruct() = default;
    explicit IsSameRoomStruct(std::optional<bool> isSameRoom)
        : m_isSameRoom(isSameRoom) {}

    // None when "isSameRoom" holds a value that is not a flag (the record cannot be read).
    static std::optional<IsSameRoomStruct> fromMap(const Json &map);
    // None for anything but an object.
    static std::optional<IsSameRoomStruct> maybeFromMap(const std::optional<Json> &value);

    std::optional<bool> isSameRoom() const { return m_isSameRoom; }

    Json toMap() const;
    Json toSerializableMap() const override; // the flag as "true"/"false"
    // None counts as false.
    bool operator==(const IsSameRoomStruct &other) const;
    size_t hash() const;
    QString debugText() const;

private:
    std::optional<bool> m_isSameRoom;
};

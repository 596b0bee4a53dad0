/*
 * A one-field text record for the key timetableEntryTypeShort; reading, writing, equality and
 * hashing all come from TextRecord.
 */
#pragma once

#include "backend/schema/structs/text_record.h"

// The short type of a timetable entry.
class TimetableEntryTypeShortStruct : public TextRecord<TimetableEntryTypeShortStruct, 1> {
public:
    static constexpr const char *typeName = "TimetableEntryTypeShortStruct";
    static constexpr std::array<const char *, 1> keys{"timetableEntryTypeShort"};
    using TextRecord::TextRecord;

    std::optional<QString> timetableEntryTypeShort() const { return field(0); }
};

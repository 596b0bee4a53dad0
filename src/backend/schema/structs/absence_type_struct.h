/*
 * A one-field text record for the key absenceType; reading, writing, equality and hashing come
 * from TextRecord.
 */
#pragma once

#include "backend/schema/structs/text_record.h"

// The type of an absence.
class AbsenceTypeStruct : public TextRecord<AbsenceTypeStruct, 1> {
public:
    static constexpr const char *typeName = "AbsenceTypeStruct";
    static constexpr std::array<const char *, 1> keys{"absenceType"};
    using TextRecord::TextRecord;

    std::optional<QString> absenceType() const { return field(0); }
};

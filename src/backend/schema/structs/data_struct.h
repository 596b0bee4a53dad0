/*
 * A text record of eighteen fields, each read from and written to the JSON key at the same
 * position in keys. Fields 0 to 8 use the plain keys and 9 to 17 their Escaped counterparts in the
 * same order, so each Escaped accessor uses the index of its plain one plus nine. Parsing,
 * equality and hashing come from TextRecord.
 */
#pragma once

#include "backend/schema/structs/text_record.h"

// The texts of a school absence entry.
class DataStruct : public TextRecord<DataStruct, 18> {
public:
    // Prefixes the text that debugText returns.
    static constexpr const char *typeName = "DataStruct";
    // Order matters: accessors read by position, and equality, hashing and debug output follow it,
    // so reordering keys changes which key each accessor returns. A single key holding a non-text
    // value makes fromMap fail for the whole record.
    static constexpr std::array<const char *, 18> keys{"Kurs_Anlass",
                                                       "Datum",
                                                       "Zeit_Anzahl_Lekt",
                                                       "Lehrperson",
                                                       "Absenzgruppe",
                                                       "Absenztype",
                                                       "Status",
                                                       "PersonID",
                                                       "AbsenceEventID",
                                                       "Kurs_AnlassEscaped",
                                                       "DatumEscaped",
                                                       "Zeit_Anzahl_LektEscaped",
                                                       "LehrpersonEscaped",
                                                       "AbsenzgruppeEscaped",
                                                       "AbsenztypeEscaped",
                                                       "StatusEscaped",
                                                       "PersonIDEscaped",
                                                       "AbsenceEventIDEscaped"};
    using TextRecord::TextRecord;

    std::optional<QString> kursAnlass() const { return field(0); }
    // For example datum() is field 1, read from the key Datum.
    std::optional<QString> datum() const { return field(1); }
    std::optional<QString> zeitAnzahlLekt() const { return field(2); }
    std::optional<QString> lehrperson() const { return field(3); }
    std::optional<QString> absenzgruppe() const { return field(4); }
    std::optional<QString> absenztype() const { return field(5); }
    std::optional<QString> status() const { return field(6); }
    std::optional<QString> personID() const { return field(7); }
    std::optional<QString> absenceEventID() const { return field(8); }
    std::optional<QString> kursAnlassEscaped() const { return field(9); }
    // datumEscaped() is field 10, that is 1 plus 9, read from DatumEscaped.
    std::optional<QString> datumEscaped() const { return field(10); }
    std::optional<QString> zeitAnzahlLektEscaped() const { return field(11); }
    std::optional<QString> lehrpersonEscaped() const { return field(12); }
    std::optional<QString> absenzgruppeEscaped() const { return field(13); }
    std::optional<QString> absenztypeEscaped() const { return field(14); }
    std::optional<QString> statusEscaped() const { return field(15); }
    std::optional<QString> personIDEscaped() const { return field(16); }
    std::optional<QString> absenceEventIDEscaped() const { return field(17); }
};

#pragma once

#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>

// A flag of an absence record: only a JSON true counts as set, so a missing key or a value that
// is not a flag reads as the flag's false case.
bool absenceFlag(const Json &record, const char *key);

// The text form of a record's key; "null" when it is absent.
QString absenceText(const Json &record, const char *key);

struct PillColours {
    QColor text;
    QColor background;
};

// The status pill of an entry card in the "Absenzen" list or in the "Andere" list.
PillColours absencesListPill(const Json &record);
PillColours otherListPill(const Json &record);
// The status pill of the detail card.
PillColours detailCardPill(const Json &record);

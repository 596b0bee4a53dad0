#pragma once

#include "vantor/json/json_value.h"

#include <QColor>

struct PillColours {
    QColor text;
    QColor background;
};

// The status pill of an entry card in the "Absenzen" list or in the "Andere" list.
PillColours absencesListPill(const Json &record);
PillColours otherListPill(const Json &record);
// The status pill of the detail card.
PillColours detailCardPill(const Json &record);

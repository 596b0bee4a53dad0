/*
 * Picks a pill's text and background colours from an absence record's flags, for the absences
 * list, the other list and the detail card. Checks run in order and the first true flag wins, so a
 * record that is both excused and an absence shows the excused pill on the detail card.
 */
#include "absence_looks.h"

#include "pages/shared/record_fields.h"

namespace {

// The colours are ARGB, so the 0x4C backgrounds are about 30% opaque.
const PillColours excused{QColor::fromRgba(0xFF02FFF4), QColor::fromRgba(0x4C02FFF4)};
const PillColours open{QColor::fromRgba(0xFFCE035F), QColor::fromRgba(0x4CCE035F)};
const PillColours schoolEvent{QColor::fromRgba(0xFF0F82D2), QColor::fromRgba(0xFF030E43)};
const PillColours lateArrival{QColor::fromRgba(0xFFC96F46), QColor::fromRgba(0xFF521E08)};
const QColor jokerText = QColor::fromRgba(0xFFD43EED);

} // namespace

PillColours absencesListPill(const Json &record) {
    return recordFlag(record, {"isExcused"}) ? excused : open;
}

PillColours otherListPill(const Json &record) {
    if (recordFlag(record, {"isJokerday"}))
        return {jokerText, QColor::fromRgba(0x4CCE035F)};
    if (recordFlag(record, {"isSchoolEvent"}))
        return schoolEvent;
    return lateArrival;
}

PillColours detailCardPill(const Json &record) {
    if (recordFlag(record, {"isExcused"}))
        return excused;
    if (recordFlag(record, {"isAbsence"}))
        return open;
    // Differs from the list card's joker-day background on purpose.
    if (recordFlag(record, {"isJokerday"}))
        return {jokerText, QColor::fromRgba(0x54CE039F)};
    if (recordFlag(record, {"isSchoolEvent"}))
        return schoolEvent;
    return lateArrival;
}

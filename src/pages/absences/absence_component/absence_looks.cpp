#include "absence_looks.h"

namespace {

const PillColours excused{QColor::fromRgba(0xFF02FFF4), QColor::fromRgba(0x4C02FFF4)};
const PillColours open{QColor::fromRgba(0xFFCE035F), QColor::fromRgba(0x4CCE035F)};
const PillColours schoolEvent{QColor::fromRgba(0xFF0F82D2), QColor::fromRgba(0xFF030E43)};
const PillColours lateArrival{QColor::fromRgba(0xFFC96F46), QColor::fromRgba(0xFF521E08)};
const QColor jokerText = QColor::fromRgba(0xFFD43EED);

const Json *member(const Json &record, const char *key) {
    if (!record.is_object())
        return nullptr;
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

} // namespace

bool absenceFlag(const Json &record, const char *key) {
    const Json *value = member(record, key);
    return value && value->is_boolean() && value->get<bool>();
}

QString absenceText(const Json &record, const char *key) {
    const Json *value = member(record, key);
    return value ? jsonTextForm(*value) : QStringLiteral("null");
}

PillColours absencesListPill(const Json &record) {
    return absenceFlag(record, "isExcused") ? excused : open;
}

PillColours otherListPill(const Json &record) {
    if (absenceFlag(record, "isJokerday"))
        return {jokerText, QColor::fromRgba(0x4CCE035F)};
    if (absenceFlag(record, "isSchoolEvent"))
        return schoolEvent;
    return lateArrival;
}

PillColours detailCardPill(const Json &record) {
    if (absenceFlag(record, "isExcused"))
        return excused;
    if (absenceFlag(record, "isAbsence"))
        return open;
    // Differs from the list card's joker-day background on purpose.
    if (absenceFlag(record, "isJokerday"))
        return {jokerText, QColor::fromRgba(0x54CE039F)};
    if (absenceFlag(record, "isSchoolEvent"))
        return schoolEvent;
    return lateArrival;
}

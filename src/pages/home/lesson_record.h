#pragma once

#include "vantor/json/json_value.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

// Colours of the lesson cards and the lesson dialog.
namespace LessonColor {
constexpr QRgb primary = 0xFFCE035F;       // current-lesson frame, early times, lunch icon
constexpr QRgb tertiary = 0xFF02FFF4;      // exam badge border
constexpr QRgb accent1 = 0x4CCE035F;       // cancelled, badge fill
constexpr QRgb accent2 = 0x4DD43EED;       // added lesson
constexpr QRgb accent3 = 0x4C02FFF4;       // exam cell of the week table
constexpr QRgb warning = 0xFFC96F46;       // changed room or teacher, message, reservation badge
constexpr QRgb secondaryText = 0xFF95A1AC; // times and unchanged room or teacher
constexpr QRgb primaryText = 0xFFFFFFFF;
constexpr QRgb primaryBackground = 0xFF14181B;
constexpr QRgb noSubject = 0xFFA15D00; // an entry without a subject; reservation box
constexpr QRgb transparent = 0x00000000;
} // namespace LessonColor

// Reads of one timetable entry. A key holding null counts as absent. A flag that is missing or
// not a boolean reads as false, so a malformed entry is drawn as an ordinary one.
bool hasLessonField(const Json &lesson, const char *key);
bool lessonFlag(const Json &lesson, const char *key);
QString lessonText(const Json &lesson, const char *key);

// What one card or the dialog shows of an entry; the views bind to it as it is.
struct LessonLook {
    bool shown = true;
    QRgb background = LessonColor::primaryBackground;
    QRgb border = LessonColor::transparent;
    QString title;
    bool titleStruck = false;
    QString start;
    QString end;
    QRgb timeColor = LessonColor::secondaryText;
    bool timesInTitleRow = false;
    bool timesCentred = false;
    bool lunchIcon = false;
    bool lunchTitleRow = false;
    QString badge; // empty: no badge
    QRgb badgeBorder = LessonColor::transparent;
    bool roomRow = false;
    bool hasRoom = false;
    QString room;
    QRgb roomColor = LessonColor::secondaryText;
    QString teacher;
    QRgb teacherColor = LessonColor::secondaryText;
    bool messageRow = false;
    bool hasMessage = false;
    QString message;
    bool reservation = false;
    QString reservationTitle;
    QString reservationStart;
    QString reservationEnd;
    bool reservedRoom = false;
    QString reservationRoom;
    bool operator==(const LessonLook &) const = default;
};

QVariantMap toVariantMap(const LessonLook &look);

// The parts every card decides alike: frame, times and their colour, the cancelled title.
LessonLook commonLessonLook(const Json &lesson);

// The background the cards share before their own exam step; none when that step decides.
std::optional<QRgb> cardBackgroundBeforeExam(const Json &lesson);

// "L" and the lesson's number; empty when the number reads "0".
QString lessonBadge(const Json &lesson);

// A lunch break whose day has a menu with at least one meal.
bool showsLunchIcon(const Json &lesson);

// The room and teacher row belongs to a subject lesson that is neither cancelled nor the lunch break.
bool showsRoomRow(const Json &lesson);

// Room and teacher parts in the given colour for unchanged values (changed ones are orange).
void applyRoomAndTeacher(LessonLook &look, const Json &lesson, const char *teacherKey, QRgb sameColor);

// The message of a cancelled entry, when it has one.
void applyMessage(LessonLook &look, const Json &lesson);

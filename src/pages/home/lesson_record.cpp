/*
 * Reads single fields of a timetable entry and builds the card parts that the portrait, landscape
 * and dialog looks share. The three looks start from commonLessonLook and add the background,
 * room, teacher, message and badge steps found here. toVariantMap hands the finished look to QML.
 */
#include "pages/home/lesson_record.h"

#include "custom_code/functions/timetable_functions.h"
#include "pages/shared/record_fields.h"

using namespace Qt::StringLiterals;

bool hasLessonField(const Json &lesson, const char *key) {
    return presenceFlag(lesson, {key});
}

bool lessonFlag(const Json &lesson, const char *key) {
    return recordFlag(lesson, {key});
}

QString lessonText(const Json &lesson, const char *key) {
    return figureText(lesson, {key});
}

// The keys repeat the field names, and QRgb values become QColor so the views receive colours
// rather than integers.
QVariantMap toVariantMap(const LessonLook &look) {
    return {
        {u"shown"_s, look.shown},
        {u"background"_s, QColor::fromRgba(look.background)},
        {u"border"_s, QColor::fromRgba(look.border)},
        {u"title"_s, look.title},
        {u"titleStruck"_s, look.titleStruck},
        {u"start"_s, look.start},
        {u"end"_s, look.end},
        {u"timeColor"_s, QColor::fromRgba(look.timeColor)},
        {u"timesInTitleRow"_s, look.timesInTitleRow},
        {u"timesCentred"_s, look.timesCentred},
        {u"lunchIcon"_s, look.lunchIcon},
        {u"lunchTitleRow"_s, look.lunchTitleRow},
        {u"badge"_s, look.badge},
        {u"badgeBorder"_s, QColor::fromRgba(look.badgeBorder)},
        {u"roomRow"_s, look.roomRow},
        {u"hasRoom"_s, look.hasRoom},
        {u"room"_s, look.room},
        {u"roomColor"_s, QColor::fromRgba(look.roomColor)},
        {u"teacher"_s, look.teacher},
        {u"teacherColor"_s, QColor::fromRgba(look.teacherColor)},
        {u"messageRow"_s, look.messageRow},
        {u"hasMessage"_s, look.hasMessage},
        {u"message"_s, look.message},
        {u"reservation"_s, look.reservation},
        {u"reservationTitle"_s, look.reservationTitle},
        {u"reservationStart"_s, look.reservationStart},
        {u"reservationEnd"_s, look.reservationEnd},
        {u"reservedRoom"_s, look.reservedRoom},
        {u"reservationRoom"_s, look.reservationRoom},
    };
}

LessonLook commonLessonLook(const Json &lesson) {
    LessonLook look;
    look.border = lessonFlag(lesson, "isCurrentLesson") ? LessonColor::primary : LessonColor::transparent;
    look.titleStruck = lessonFlag(lesson, "isCancelled");
    look.start = lessonText(lesson, "lessonStart");
    look.end = lessonText(lesson, "lessonEnd");
    const Json *start = recordValue(lesson, {"lessonStart"});
    // A missing start is passed as an empty Json, so isTimeEarly still gets a value to judge.
    look.timeColor = isTimeEarly(start ? *start : Json()) ? LessonColor::primary : LessonColor::secondaryText;
    return look;
}

// The order sets precedence. A cancelled entry without a subject gets accent1, and an added entry
// without a subject gets noSubject.
std::optional<QRgb> cardBackgroundBeforeExam(const Json &lesson) {
    if (lessonFlag(lesson, "isCancelled"))
        return LessonColor::accent1;
    if (!hasLessonField(lesson, "subjectName"))
        return LessonColor::noSubject;
    if (lessonFlag(lesson, "isLessonAdded"))
        return LessonColor::accent2;
    return std::nullopt;
}

QString lessonBadge(const Json &lesson) {
    const QString index = lessonText(lesson, "lessonIndex");
    // A lesson number "3" gives "L3", while "0" gives no badge.
    return index == u"0"_s ? QString() : u"L"_s + index;
}

bool showsLunchIcon(const Json &lesson) {
    if (!lessonFlag(lesson, "isLunchLesson"))
        return false;
    // The day's menu is an object whose own "menu" key holds the list of meals.
    const Json *menu = recordValue(lesson, {"menu"});
    if (!menu)
        return false;
    if (lessonText(*menu, "type") == u"none"_s)
        return false;
    const Json *meals = recordValue(*menu, {"menu"});
    // The icon needs a non-empty list whose first meal is not null, so a list that starts with
    // null shows no icon.
    return meals && meals->is_array() && !meals->empty() && !meals->front().is_null();
}

bool showsRoomRow(const Json &lesson) {
    return hasLessonField(lesson, "subjectName") && !lessonFlag(lesson, "isCancelled") &&
           !lessonFlag(lesson, "isLunchLesson");
}

void applyRoomAndTeacher(LessonLook &look, const Json &lesson, const char *teacherKey, QRgb sameColor) {
    look.roomRow = true;
    look.hasRoom = hasLessonField(lesson, "roomName");
    look.room = lessonText(lesson, "roomName");
    // An unchanged room takes the caller's colour, and a changed or unflagged one takes warning.
    // The teacher's colour follows the same rule.
    look.roomColor = lessonFlag(lesson, "isSameRoom") ? sameColor : LessonColor::warning;
    look.teacher = lessonText(lesson, teacherKey);
    look.teacherColor = lessonFlag(lesson, "isSameTeacher") ? sameColor : LessonColor::warning;
}

void applyMessage(LessonLook &look, const Json &lesson) {
    look.messageRow = true;
    look.hasMessage = hasLessonField(lesson, "message");
    // An entry without a message gets an empty text while its row stays shown.
    look.message = look.hasMessage ? lessonText(lesson, "message") : QString();
}

/*
 * Builds the full card of a one-lesson slot on the day tabs from a timetable entry. It starts from
 * the common look and adds the background, title, lunch icon, room and teacher, message and badge.
 */
#include "timetable_portrait_lesson/portrait_lesson_look.h"

#include "vantor/vantor_util.h"

namespace {

QRgb badgeBorder(const Json &lesson) {
    // A reservation wins over an exam, and its border takes warning.
    if (lessonFlag(lesson, "isReservation"))
        return LessonColor::warning;
    return lessonFlag(lesson, "isExamLesson") ? LessonColor::tertiary : LessonColor::transparent;
}

} // namespace

LessonLook portraitLessonLook(const Json &lesson) {
    LessonLook look = commonLessonLook(lesson);
    look.background = cardBackgroundBeforeExam(lesson).value_or(LessonColor::primaryBackground);
    const bool hasSubject = hasLessonField(lesson, "subjectName");
    // Subject names and cancelled titles are shown whole. Only the title of an uncancelled entry
    // without a subject is cut, at 16 characters.
    if (hasSubject)
        look.title = lessonText(lesson, "subjectName");
    else if (look.titleStruck)
        look.title = lessonText(lesson, "title");
    else
        look.title = maybeHandleOverflow(lessonText(lesson, "title"), 16);
    look.timesInTitleRow = true;
    look.lunchIcon = showsLunchIcon(lesson);
    const bool cancelled = look.titleStruck;
    if (showsRoomRow(lesson))
        applyRoomAndTeacher(look, lesson, "teacherAcronym", LessonColor::secondaryText);
    if (cancelled)
        applyMessage(look, lesson);
    // The badge appears only with a room row or on a cancelled entry, so a lunch break or an entry
    // without a subject shows none.
    if (look.roomRow || cancelled) {
        look.badge = lessonBadge(lesson);
        if (!look.badge.isEmpty())
            look.badgeBorder = badgeBorder(lesson);
    }
    return look;
}

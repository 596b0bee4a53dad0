/*
 * Builds the look of one cell in the landscape week table from a timetable entry, on top of the
 * look every card shares.
 */
#include "landscape_lesson/landscape_lesson_look.h"

#include "vantor/vantor_util.h"

LessonLook landscapeLessonLook(const Json &lesson) {
    if (!lesson.is_object() || lessonFlag(lesson, "isLandscapeFiller")) {
        LessonLook hidden;
        hidden.shown = false;
        return hidden;
    }
    LessonLook look = commonLessonLook(lesson);
    const bool hasSubject = hasLessonField(lesson, "subjectName");
    const bool lunch = lessonFlag(lesson, "isLunchLesson");
    // The shared steps decide first, in order: cancelled, then no subject, then added. Only when
    // none applies does the exam flag choose accent3.
    look.background = cardBackgroundBeforeExam(lesson).value_or(
        lessonFlag(lesson, "isExamLesson") ? LessonColor::accent3 : LessonColor::primaryBackground);
    // A cancelled title, or a subject lesson that is not lunch, is cut at 6 characters, because
    // the times share its row. Any other title keeps 12.
    const qsizetype limit = look.titleStruck ? 6 : (hasSubject && !lunch) ? 6 : 12;
    look.title = maybeHandleOverflow(lessonText(lesson, "title"), limit);
    look.lunchTitleRow = lunch;
    look.lunchIcon = lunch && showsLunchIcon(lesson);
    look.timesInTitleRow = !lunch && hasSubject;
    look.timesCentred = !hasSubject || lunch;
    if (showsRoomRow(lesson))
        applyRoomAndTeacher(look, lesson, "teacherAcronym", LessonColor::primaryText);
    if (look.titleStruck)
        applyMessage(look, lesson);
    return look;
}

/*
 * Builds a half card's look by adjusting the common lesson look: the background, a title cut to a
 * length limit, where the times sit, and the room, teacher and message rows when they apply.
 */
#include "dual_lesson_component/dual_lesson_look.h"

#include "vantor/vantor_util.h"

LessonLook dualLessonLook(const Json &lesson) {
    LessonLook look = commonLessonLook(lesson);
    const bool hasSubject = hasLessonField(lesson, "subjectName");
    // An exam lets the day list's own colour show through.
    look.background = cardBackgroundBeforeExam(lesson).value_or(
        lessonFlag(lesson, "isExamLesson") ? LessonColor::transparent : LessonColor::primaryBackground);
    // The limit depends on the card: 4 when the title is struck through, 7 when a subject name
    // shares the row, 12 for a title alone.
    const qsizetype limit = look.titleStruck ? 4 : hasSubject ? 7 : 12;
    look.title = maybeHandleOverflow(lessonText(lesson, "title"), limit);
    look.timesInTitleRow = hasSubject;
    look.timesCentred = !hasSubject;
    // The room and teacher row is added only when showsRoomRow allows it, with the teacher acronym
    // in the secondary text colour.
    if (showsRoomRow(lesson))
        applyRoomAndTeacher(look, lesson, "teacherAcronym", LessonColor::secondaryText);
    if (look.titleStruck)
        applyMessage(look, lesson);
    return look;
}

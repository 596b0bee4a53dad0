/*
 * Builds the lesson detail dialog's card from a timetable entry. It starts from the common look,
 * then adds the dialog's own background, the full subject title, the room and teacher with the
 * full teacher name, the badge, the message and the reservation details.
 */
#include "timetable_info_component/timetable_info_look.h"

namespace {

QRgb dialogBackground(const Json &lesson) {
    // Unlike the cards, an added entry without a subject is coloured as added, because no subject
    // is checked last here.
    if (lessonFlag(lesson, "isCancelled"))
        return LessonColor::dialogCancelled;
    if (lessonFlag(lesson, "isLessonAdded"))
        return LessonColor::dialogAdded;
    return hasLessonField(lesson, "subjectName") ? LessonColor::primaryBackground
                                                 : LessonColor::dialogNoSubject;
}

} // namespace

LessonLook timetableInfoLook(const Json &lesson) {
    LessonLook look = commonLessonLook(lesson);
    look.background = dialogBackground(lesson);
    // The subject name is shown in full, and only an entry without a subject falls back to its
    // title.
    look.title = lessonText(lesson, hasLessonField(lesson, "subjectName") ? "subjectName" : "title");
    if (showsRoomRow(lesson)) {
        // Here an unchanged room or teacher is secondaryText, not the landscape cell's
        // primaryText.
        applyRoomAndTeacher(look, lesson, "teacherFullName_0", LessonColor::secondaryText);
        look.hasRoom = true; // the dialog shows the room's text form, "null" included
        look.badge = lessonBadge(lesson);
        // The exam border needs a badge, so lesson number "0" shows no exam frame.
        if (!look.badge.isEmpty() && lessonFlag(lesson, "isExamLesson"))
            look.badgeBorder = LessonColor::tertiary;
    }
    if (look.titleStruck)
        applyMessage(look, lesson);
    look.reservation = lessonFlag(lesson, "isReservation");
    if (look.reservation) {
        look.reservationTitle = lessonText(lesson, "reservationTitle");
        look.reservationStart = lessonText(lesson, "reservationLessonStart");
        look.reservationEnd = lessonText(lesson, "reservationLessonEnd");
        look.reservedRoom = lessonFlag(lesson, "isRoomReservation");
        // A reservation without a room keeps an empty room text.
        if (look.reservedRoom)
            look.reservationRoom = lessonText(lesson, "reservationRoom");
    }
    return look;
}

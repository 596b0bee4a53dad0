/*
 * Logs a tap on a lesson card and opens the right dialog: the lunch menu for a lunch break with a
 * menu, otherwise the detail dialog built from timetableInfoLook.
 */
#include "timetable_portrait_lesson/lesson_tap.h"

#include "backend/analytics/analytics_logger.h"
#include "pages/home/lesson_record.h"
#include "timetable_info_component/timetable_info_look.h"

using namespace Qt::StringLiterals;

void handleLessonTap(const LessonTapTargets &targets, const Json &lesson, const QString &cardEvent,
                     QPointF cardCentre) {
    auto log = [&](const QString &event) { targets.analytics->logFirebaseEvent(event); };
    log(cardEvent);
    if (lessonFlag(lesson, "isLunchLesson")) {
        // A lunch break without a menu logs only the card event and opens nothing.
        if (!hasLessonField(lesson, "menu"))
            return;
        log(u"Container_alert_dialog"_s);
        if (targets.showLunchMenu) {
            // at is reached only after hasLessonField has found a non-null menu.
            targets.showLunchMenu(lesson.at("menu"));
            return;
        }
    } else {
        log(u"Container_alert_dialog"_s);
    }
    // A lunch break lands here only when no lunch handler is set, and it then gets the detail
    // dialog.
    if (targets.showLessonDialog)
        targets.showLessonDialog(toVariantMap(timetableInfoLook(lesson)), cardCentre);
}

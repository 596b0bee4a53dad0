/*
 * Builds the lesson tour: a CoachMarkController over three targets with German titles and body
 * texts. The caller's callbacks are connected to the controller's skipped and finished signals.
 */
#include "walkthroughs/lesson_walkthrough.h"

using namespace Qt::StringLiterals;

CoachMarkController *createLessonWalkthrough(QObject *parent, const std::function<void()> &onSkip,
                                             const std::function<void()> &onFinish) {
    auto *tour = new CoachMarkController(createWalkthroughTargets(), parent);
    // With tour as the context object, both connections go away when the controller is destroyed,
    // and it is destroyed with parent, so a callback never runs after its tour is gone.
    QObject::connect(tour, &CoachMarkController::skipped, tour, onSkip);
    QObject::connect(tour, &CoachMarkController::finished, tour, onFinish);
    return tour;
}

// Each target is a key from the header, a title and a body text. The keys go through fromLatin1,
// so they must stay single-byte text.
QList<CoachMarkTarget> createWalkthroughTargets() {
    return {
        {QString::fromLatin1(lessonListKey), u"Lektion"_s,
         u"Hier kannst du deine Lektionen sehen, jede Lektion hat einen Titel, eine Zeit, ein Ort wo sie "
         u"statt "
         u"findet und eine Lehrer der unterrichtet"_s},
        {QString::fromLatin1(dayTabKey), u"Tagesansicht"_s,
         u"Hier kannst du  mittels Swipe oder klick auf die Wochentage zwischen den verschiedenen Tagen hin "
         u"und "
         u"her wechseln."_s},
        {QString::fromLatin1(weekSwitchKey), u"Verschiedene Wochen"_s,
         u"Mit den Pfeilen kannst du die Nächsten und vorherigen wochen anschauen. Wenn du auf den Button in "
         u"der "
         u"Mitte drückst kannst du dir mit einem Klick wieder die heutige Woche anschauen"_s},
    };
}

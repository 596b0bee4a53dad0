#pragma once

#include "components/coach_mark/coach_mark_controller.h"

// The keys of the home page's elements that the lesson tour shows.
inline constexpr const char *lessonListKey = "listView99qsf1k1";
inline constexpr const char *dayTabKey = "tabFgkp4fds";
inline constexpr const char *weekSwitchKey = "container5lltfbnx";

// The three targets of the lesson tour, in order: the lesson list, the day tabs, the week switch.
QList<CoachMarkTarget> createWalkthroughTargets();

// A lesson tour owned by parent, not shown yet: the page shows it with a CoachMarkOverlay over
// this controller and calls show(). onSkip or onFinish runs when the tour ends, before its
// overlay goes away.
CoachMarkController *createLessonWalkthrough(QObject *parent, const std::function<void()> &onSkip,
                                             const std::function<void()> &onFinish);

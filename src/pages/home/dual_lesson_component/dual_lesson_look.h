#pragma once

#include "pages/home/lesson_record.h"

// One of the two half cards of a two-lesson slot on the day tabs.
LessonLook dualLessonLook(const Json &lesson);

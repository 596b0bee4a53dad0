#pragma once

#include "pages/home/lesson_record.h"

// The full card of a one-lesson slot on the day tabs.
LessonLook portraitLessonLook(const Json &lesson);

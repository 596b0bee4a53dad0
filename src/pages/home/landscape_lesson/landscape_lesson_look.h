#pragma once

#include "pages/home/lesson_record.h"

// One cell of the week table; a filler (or a missing entry) is not shown.
LessonLook landscapeLessonLook(const Json &lesson);

#pragma once

#include "pages/home/lesson_record.h"

// The lesson detail dialog's card.
LessonLook timetableInfoLook(const Json &lesson);

namespace LessonColor {
constexpr QRgb dialogCancelled = 0xFF3D031D;
constexpr QRgb dialogAdded = 0xFF52005F;
constexpr QRgb dialogNoSubject = 0xFF4E2D00;
} // namespace LessonColor

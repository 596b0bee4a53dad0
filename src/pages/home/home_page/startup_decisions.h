#pragma once

#include "vantor/json/json_value.h"

#include <QString>

#include <optional>

// The update dialog an update-check answer asks for: "UpdateRequiredWidget", "UpdateSoonWidget",
// or empty for none. A flag the answer lacks counts as false; "required" wins.
QString updateDialogView(const std::optional<Json> &body);

// Whether the rating prompt shows on this opening: one draw in seven (the draw 2), only for a
// user past the first start who has not been asked yet.
bool ratingPromptDue(int draw, bool isReviewed, bool isNotFirstStart);

/*
 * Turns update-check and rating-draw inputs into startup choices: the name of the update dialog to
 * show, and whether the rating prompt is due.
 */
#include "home_page/startup_decisions.h"

#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

QString updateDialogView(const std::optional<Json> &body) {
    if (UpdateCheckCall::isUpdateRequired(body) == true)
        return u"UpdateRequiredWidget"_s;
    if (UpdateCheckCall::isUpdateSoon(body) == true)
        return u"UpdateSoonWidget"_s;
    return {};
}

bool ratingPromptDue(int draw, bool isReviewed, bool isNotFirstStart) {
    return draw == 2 && !isReviewed && isNotFirstStart;
}

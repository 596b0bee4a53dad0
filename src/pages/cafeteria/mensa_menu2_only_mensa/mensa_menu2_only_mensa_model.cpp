/*
 * Asks the unauthenticated weekly menu call for the school named in the route.
 */
#include "mensa_menu2_only_mensa_model.h"

#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

MensaMenu2OnlyMensaModel::MensaMenu2OnlyMensaModel(QObject *parent)
    : WeeklyMenuModel(u"MensaMenu2OnlyMensaWidget"_s, u"MensaMenu2OnlyMensa"_s,
                      u"MENSA_MENU2_ONLY_MENSA_Container_9mfepm8"_s, parent) {}

QCoro::Task<ApiCallResponse> MensaMenu2OnlyMensaModel::requestMenu() {
    OptionalText school;
    // A missing or non-string route value leaves the school unset, and the call goes out without
    // one.
    if (const Json value = routeValue("$.school"); value.is_string())
        school = QString::fromStdString(value.get<std::string>());
    return GetMensaWeeklyNoAuthCall::call(context().backend, school);
}

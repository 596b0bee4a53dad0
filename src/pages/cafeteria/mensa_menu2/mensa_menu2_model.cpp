/*
 * Builds the signed-in menu request as a function handed to the state store's cafeteria cache,
 * which decides whether to run it.
 */
#include "mensa_menu2_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

MensaMenu2Model::MensaMenu2Model(QObject *parent)
    : WeeklyMenuModel(u"MensaMenu2Widget"_s, u"MensaMenu2"_s, u"MENSA_MENU2_Container_bktmm206_ON_TAP"_s,
                      parent) {}

QCoro::Task<ApiCallResponse> MensaMenu2Model::requestMenu() {
    VTAppState &state = *context().appState;
    const BackendEndpoint backend = context().backend;
    const QString access = state.access();
    const QString scheme = tokenScheme(state);
    // Backend, access token and scheme are captured by value as they stand when the build asks.
    return state.cachedCafeteriaMenu(
        [backend, access, scheme] { return GetMensaWeeklyCall::call(backend, access, scheme); });
}

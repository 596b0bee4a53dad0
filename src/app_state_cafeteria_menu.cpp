/*
 * Creates the cafeteria menu's request manager on first use, with ApiCallResponse::succeeded as
 * its check; startSignInEpoch drops it, so the next call creates a new one.
 */
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "vantor/request_manager.h"

namespace {

constexpr std::size_t cafeteriaMenuCacheLimit = 10;

} // namespace

QCoro::Task<ApiCallResponse>
VTAppState::cachedCafeteriaMenu(std::function<QCoro::Task<ApiCallResponse>()> request) {
    if (!m_cafeteriaMenu)
        m_cafeteriaMenu = std::make_shared<FutureRequestManager<ApiCallResponse>>(&ApiCallResponse::succeeded,
                                                                                  cafeteriaMenuCacheLimit);
    return m_cafeteriaMenu->performRequest(std::move(request));
}

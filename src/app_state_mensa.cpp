/*
 * Follows the same lazy pattern for the mensa answer with its own manager m_mensa, which
 * startSignInEpoch does not reset.
 */
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "vantor/request_manager.h"

namespace {

constexpr std::size_t mensaCacheLimit = 10;

} // namespace

QCoro::Task<ApiCallResponse> VTAppState::mensa(std::function<QCoro::Task<ApiCallResponse>()> request) {
    if (!m_mensa)
        m_mensa = std::make_shared<FutureRequestManager<ApiCallResponse>>(&ApiCallResponse::succeeded,
                                                                          mensaCacheLimit);
    return m_mensa->performRequest(std::move(request));
}

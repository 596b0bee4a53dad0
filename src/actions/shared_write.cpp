/*
 * Sends a write with one token renewal and repeat on a 401, and turns successes without a decoded
 * body into empty failed answers.
 */
#include "actions/shared_write.h"

#include "actions/shared_actions.h"

namespace {

ApiCallResponse withReadableBody(ApiCallResponse response) {
    constexpr int noContent = 204;
    // Example: a 200 whose body did not decode becomes a default answer, while a 204 passes
    // because it has no body to read.
    if (response.succeeded() && response.statusCode != noContent && !response.decodedBody)
        return ApiCallResponse{};
    return response;
}

} // namespace

QCoro::Task<ApiCallResponse> writeWithRenewal(AppContext context,
                                              std::function<QCoro::Task<ApiCallResponse>()> request) {
    QCoro::Task<ApiCallResponse> first = request();
    const ApiCallResponse response = co_await std::move(first);
    if (response.statusCode != 401)
        co_return withReadableBody(response);
    const bool renewed = co_await refreshToken(context);
    // The original 401 answer is returned as it is.
    if (!renewed)
        co_return response;
    QCoro::Task<ApiCallResponse> repeat = request();
    const ApiCallResponse repeated = co_await std::move(repeat);
    co_return withReadableBody(repeated);
}

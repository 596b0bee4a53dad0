#pragma once

#include "app_context.h"
#include "backend/api_requests/api_manager.h"

#include <QCoro/QCoroTask>

#include <functional>

// Sends one write. When the access token has expired (401) it renews the token once and sends the
// write again; the request reads the token anew each time it runs. A success whose body is not
// JSON (a captive portal's page, say) stored nothing and comes back as failed without a status.
QCoro::Task<ApiCallResponse> writeWithRenewal(AppContext context,
                                              std::function<QCoro::Task<ApiCallResponse>()> request);

#pragma once

#include "backend/api_requests/api_call_support.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// What one load came to. Denied: the backend refused access, which the page shows itself.
// Misshapen: a successful answer that did not have the expected shape.
enum class LoadOutcome { Stored, Denied, Failed, Superseded, Misshapen };

// Stored and Denied both end a load as the user asked for it.
inline bool storedOrDenied(LoadOutcome outcome) {
    return outcome == LoadOutcome::Stored || outcome == LoadOutcome::Denied;
}

// Counts a page's loads so that the answer of a load overtaken by a newer one is dropped. Held
// by the loads under way as well, so it outlives the page.
using LoadSerial = std::shared_ptr<quint64>;

// One load of a page: the request, the shape check with the store step, and the notices. Unset
// steps are skipped.
struct SharedLoad {
    // Sends the request; once more for the repeat after a renewal.
    std::function<QCoro::Task<ApiCallResponse>()> request;
    // Checks the answer's shape and stores it; false when the shape does not fit (nothing stored).
    std::function<bool(const ApiCallResponse &)> store;
    // After the store: the success notice.
    std::function<void()> stored;
    // The status that means no access, and what the page does then.
    int deniedStatus = 0;
    std::function<void()> denied;
    // False: the repeat's answer with the denied status is a failure like any other.
    bool deniedOnRepeat = true;
    // Set: a successful answer of the wrong shape ends the load with this (the token worked, so a
    // renewal would not help). Unset: it counts as failed, and the load renews and repeats.
    std::function<void()> misshapen;
    // The one token renewal; true when a new token was stored.
    std::function<QCoro::Task<bool>()> renew;
    // The repeat after a renewal failed as well: the failure notice.
    std::function<void()> failed;
    // Runs before the first attempt, the renewal and the repeat (the event log).
    std::function<void()> step;
    // The load stops before the renewal once its page is gone.
    QPointer<QObject> page;
    LoadSerial serial = std::make_shared<quint64>(0);
};

// One attempt: request, shape check, store, notice.
QCoro::Task<LoadOutcome> loadOnce(SharedLoad load);

// An attempt and, when it failed, one renewal of the token and one repeat.
QCoro::Task<LoadOutcome> loadWithRenewal(SharedLoad load);

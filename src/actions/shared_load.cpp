/*
 * Runs a page load either as one attempt or as an attempt, a token renewal and a repeat, and maps
 * each answer to a LoadOutcome while calling the load's optional notice steps. Every attempt bumps
 * the shared serial so that older answers are dropped.
 */
#include "actions/shared_load.h"

namespace {

void run(const std::function<void()> &step) {
    if (step)
        step();
}

} // namespace

QCoro::Task<LoadOutcome> loadOnce(SharedLoad load) {
    const LoadSerial serials = load.serial;
    // The serial is bumped before the await, so a load started later makes the comparison below
    // fail when this answer arrives.
    const quint64 serial = ++*serials;
    const ApiCallResponse response = co_await load.request();
    // A newer load has started meanwhile: its answer is the one the user asked for.
    if (*serials != serial)
        co_return LoadOutcome::Superseded;
    if (load.deniedStatus != 0 && response.statusCode == load.deniedStatus) {
        run(load.denied);
        co_return LoadOutcome::Denied;
    }
    if (!response.succeeded())
        co_return LoadOutcome::Failed;
    // Without a misshapen step, a bad shape is reported as Failed, which lets loadWithRenewal
    // renew the token and repeat.
    if (!load.store(response)) {
        if (!load.misshapen)
            co_return LoadOutcome::Failed;
        run(load.misshapen);
        co_return LoadOutcome::Misshapen;
    }
    run(load.stored);
    co_return LoadOutcome::Stored;
}

QCoro::Task<LoadOutcome> loadWithRenewal(SharedLoad load) {
    run(load.step);
    const LoadOutcome first = co_await loadOnce(load);
    if (first != LoadOutcome::Failed || !load.page)
        co_return first;
    run(load.step);
    bool renewed = false;
    if (load.renew)
        renewed = co_await load.renew();
    if (!renewed || !load.page)
        co_return LoadOutcome::Failed;
    run(load.step);
    if (!load.deniedOnRepeat)
        load.deniedStatus = 0;
    const LoadOutcome repeat = co_await loadOnce(load);
    if (repeat == LoadOutcome::Failed)
        run(load.failed);
    co_return repeat;
}

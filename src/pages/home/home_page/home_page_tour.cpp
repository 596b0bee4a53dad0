/*
 * Runs the home page's lesson walkthrough through two hooks, one that shows it and one that ends
 * it. startWalkthrough marks the tour active and hands the show hook callbacks for skip and
 * finish. Both callbacks are guarded by a QPointer, so they do nothing once the model is gone. A
 * skip records that the first start is over and opens the fetch page. A finish releases the
 * controller and opens the grades page.
 */
#include "home_page/home_page_model.h"

#include "app_state.h"
#include "vantor/nav/vt_router.h"
#include "walkthroughs/lesson_walkthrough.h"

using namespace Qt::StringLiterals;

void HomePageModel::installTourHooks() {
    m_hooks.showWalkthrough = [this](std::function<void()> onSkip, std::function<void()> onFinish) {
        // The controller is created anew on each showing, and the previous pointer is overwritten.
        m_walkthroughController = createLessonWalkthrough(this, onSkip, onFinish);
        // The view lays the overlay over the window before the tour looks for its first target.
        emit viewChanged();
        m_walkthroughController->show();
    };
    m_hooks.endWalkthrough = [this] {
        // Does nothing when no controller exists, for example after walkthroughFinished has
        // released it.
        if (m_walkthroughController)
            m_walkthroughController->dismiss();
    };
}

void HomePageModel::startWalkthrough() {
    const QPointer<HomePageModel> self(this);
    log(u"HomePage_start_walkthrough"_s);
    // The flag is set and the view told before the hook runs, so the view can prepare while the
    // tour is shown.
    m_walkthroughActive = true;
    emit viewChanged();
    // Without an installed show hook, the page is only marked active and no tour appears.
    if (m_hooks.showWalkthrough)
        m_hooks.showWalkthrough(
            [self] {
                if (self)
                    self->walkthroughSkipped();
            },
            [self] {
                if (self)
                    self->walkthroughFinished();
            });
}

void HomePageModel::walkthroughSkipped() {
    log(u"HOME_HomePage_ON_WALKTHROUGH_SKIP"_s);
    log(u"HomePage_update_app_state"_s);
    // Skipping still counts as past the first start, which is the flag that ratingPromptDue reads.
    context().appState->setIsNotFirstStart(true);
    emit viewChanged();
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"FullfetchPage"_s);
}

void HomePageModel::walkthroughFinished() {
    m_walkthroughActive = false;
    // The tour is still ending when it reports its end.
    if (m_walkthroughController)
        m_walkthroughController->deleteLater();
    // Clearing the pointer stops the end hook from dismissing a controller that is already queued
    // for deletion.
    m_walkthroughController = nullptr;
    emit viewChanged();
    log(u"HOME_HomePage_ON_WALKTHROUGH_COMPLETED"_s);
    log(u"HomePage_navigate_to"_s);
    if (context().router)
        context().router->pushNamed(u"Grades"_s);
}

void HomePageModel::dismissWalkthrough() {
    if (m_walkthroughActive && m_hooks.endWalkthrough) {
        // The flag is cleared before the hook runs, so repeated calls reach the end hook only once
        // per showing.
        m_walkthroughActive = false;
        m_hooks.endWalkthrough();
    }
}

/*
 * Decides once, when asked after the first frame, whether the stored state skips sign-in: the home
 * route with a zero-length transition, otherwise the sign-in route.
 */
#include "pages/entry/loading_page/loading_page_model.h"

#include "app_state.h"
#include "vantor/nav/transition_info.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

LoadingPageModel::LoadingPageModel(QObject *parent)
    : PageModel(u"LoadingPageWidget"_s, u"LoadingPage"_s, parent) {}

void LoadingPageModel::decide() {
    if (m_decided)
        return;
    m_decided = true;
    log(u"LOADING_LoadingPage_ON_INIT_STATE"_s);
    const VTAppState &state = *context().appState;
    log(u"LoadingPage_navigate_to"_s);
    if (canSkipSignIn(state.isNotFirstStart(), state.refresh()))
        context().router->goNamed(
            u"HomePage"_s, {{u"isLoaded"_s, u"false"_s}},
            {{transitionInfoKey(), TransitionInfo{.hasTransition = true, .duration = 0ms}}});
    else
        context().router->goNamed(u"Login"_s);
}

bool canSkipSignIn(bool isNotFirstStart, const QString &refresh) {
    // For example (true, "abc") allows skipping, while (true, "refresh"), (true, "") and (false,
    // "abc") all lead to sign-in.
    return isNotFirstStart && refresh != u"refresh"_s && !refresh.isEmpty();
}

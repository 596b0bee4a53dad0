/*
 * Builds the home views' services on a PageFixture: signs the demo student in, marks the first
 * start and rating prompt as done, drops the splash image, then creates AppServices from a context
 * edited for these views.
 */
#include "home_fixture.h"

#include "demo_student.h"
#include "pages/pages.h"

using namespace Qt::StringLiterals;

namespace {
PageRegistry applicationPages() {
    // The base registry with the application's pages added.
    PageRegistry pages = AppServices::pageRegistry();
    registerPages(pages);
    return pages;
}
} // namespace

HomeViewFixture::HomeViewFixture(DevBackendOptions options, std::function<QDateTime()> now)
    : m_page(PageFixture::LocalBackend, std::move(options), applicationPages()) {
    AppContext context = m_page.context();
    // The result is not checked; a refused sign-in leaves the state without tokens.
    signInDemoStudent(context.backend, m_page.state);
    m_page.state.setIsNotFirstStart(true);
    m_page.state.setIsReviewed(true);

    m_page.notifier.update({true, u"uid"_s, u"lena.meier@gymi-muensterplatz.ch"_s});
    m_page.notifier.stopShowingSplashImage();
    context.cloudAccounts = nullptr; // the home views run without a cloud client
    // m_random is declared before m_services, so it outlives the services that point at it.
    context.random = &m_random;
    if (now)
        context.now = std::move(now);
    m_services = std::make_unique<AppServices>(context);
}

/*
 * Builds the services the home page's views run on, in the order each part needs the ones before
 * it. A preferences store goes in a temporary folder, the app state sits over it and the in-memory
 * credentials, and a local backend and an API client form the endpoint the demo student signs in
 * through. The router gets the application's page registry, and every part is then handed to
 * AppServices by address.
 */
#include "home_fixture.h"

#include "demo_student.h"
#include "pages/pages.h"

using namespace Qt::StringLiterals;

HomeViewFixture::HomeViewFixture(DevBackendOptions options) {
    m_prefs = std::make_unique<PreferencesStore>(m_folder.path());
    m_state = std::make_unique<VTAppState>(*m_prefs, m_credentials);
    m_server = std::make_unique<DevBackend>(std::move(options));
    // Port 0 lets the system choose a free loopback port, so baseUrl() is read only after this
    // call.
    m_server->listenOnLoopback(0);
    m_api = std::make_unique<ApiManager>(m_network);
    m_analytics = std::make_unique<AnalyticsLogger>(m_sink, [] { return u"unset"_s; });
    const BackendEndpoint backend{m_api.get(), m_server->baseUrl()};
    // Needs the endpoint built just above. The two flags that follow keep the first-start tour and
    // the rating prompt from opening.
    signInDemoStudent(backend, *m_state);
    m_state->setIsNotFirstStart(true);
    m_state->setIsReviewed(true);

    m_notifier.update({true, u"uid"_s, u"lena.meier@gymi-muensterplatz.ch"_s});
    m_notifier.stopShowingSplashImage();
    PageRegistry pages = AppServices::pageRegistry();
    registerPages(pages);
    // The registry is moved in, so pages must be fully registered before this line.
    m_router = std::make_unique<VTRouter>(&m_notifier, std::move(pages));
    m_services = std::make_unique<AppServices>(AppContext{.appState = m_state.get(),
                                                          .router = m_router.get(),
                                                          .notifier = &m_notifier,
                                                          .snackBars = &m_snackBars,
                                                          .backend = backend,
                                                          .analytics = m_analytics.get(),
                                                          .urlLauncher = &m_launcher,
                                                          .random = &m_random});
}

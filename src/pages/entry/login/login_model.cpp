/*
 * Runs the student sign-in page: pageStarted refills the fields, openingAction applies the theme
 * mode, prepares the auth notifier and signs out of the cloud accounts, and signIn checks the
 * form, calls the login backend, stores both tokens and the user in the state store, mirrors the
 * sign-in and goes to the full load. The two buttons at the end push the parental and cafeteria
 * routes.
 */
#include "pages/entry/login/login_model.h"

#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "auth/cloud_accounts.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "pages/entry/shared/cloud_mirror.h"
#include "pages/entry/shared/sign_in_token.h"
#include "vantor/nav/transition_info.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

LoginModel::LoginModel(QObject *parent)
    : EntryPageModel(u"LoginWidget"_s, u"Login"_s, u"LOGIN_PAGE_Text_4l8ybzoh_ON_TAP"_s, parent) {}

void LoginModel::pageStarted() {
    // Each opening starts from the last signed-in user with an empty, hidden password; without a
    // state store the email is empty.
    m_email = context().appState ? context().appState->previousUser() : QString();
    m_password.clear();
    m_passwordVisibility = false;
    EntryPageModel::pageStarted();
}

void LoginModel::setEmail(const QString &email) {
    m_email = email;
}

void LoginModel::setPassword(const QString &password) {
    m_password = password;
}

QString LoginModel::passwordIconGlyph() const {
    return m_passwordVisibility ? u"\ue8f4"_s : u"\ue8f5"_s;
}

void LoginModel::setTheme(VantorTheme *theme) {
    m_themeObject = theme;
    const QPointer<VantorTheme> guarded(theme);
    // Both functions hold a guarded pointer, so once the theme is destroyed isLight answers false
    // and setLight does nothing.
    m_theme = {[guarded] { return guarded && !guarded->isDark(); },
               [guarded](bool light) {
                   if (guarded)
                       guarded->setThemeMode(light ? VantorTheme::ThemeMode::Light
                                                   : VantorTheme::ThemeMode::System);
               }};
}

void LoginModel::togglePasswordVisibility() {
    m_passwordVisibility = !m_passwordVisibility;
    rebuild();
}

QCoro::Task<> LoginModel::openingAction() {
    const AppContext ctx = context();
    log(u"LOGIN_PAGE_Login_ON_INIT_STATE"_s);
    log(u"Login_set_dark_mode_settings"_s);
    // Setting the mode from its own reading saves light as light and turns dark into following the
    // system: a dark theme reads false and sets System.
    if (m_theme.isLight && m_theme.setLight)
        m_theme.setLight(m_theme.isLight());
    log(u"Login_auth"_s);
    if (ctx.notifier)
        ctx.notifier->prepareAuthEvent();
    if (ctx.cloudAccounts)
        co_await ctx.cloudAccounts->signOut();
}

QCoro::Task<> LoginModel::signIn() {
    const AppContext ctx = context();
    QPointer<LoginModel> self(this);
    log(u"LOGIN_PAGE_LOGIN_BTN_ON_TAP"_s);
    const std::optional<QString> school = schoolValue();
    // The fields are copied before any await, so edits during the request change neither the call
    // nor the stored previous user.
    const QString email = m_email;
    const QString password = m_password;
    // An empty or missing field shows the snack bar and returns before any request goes out.
    if (!school || school->isEmpty() || email.isEmpty() || password.isEmpty()) {
        log(u"Button_show_snack_bar"_s);
        ctx.snackBars->show({u"Bitte gib deine Schule, eine korrekte Email und ein korrektes Passwort ein!"_s,
                             noticeColor(NoticeKind::IncompleteForm)});
        rebuild();
        co_return;
    }
    log(u"Button_backend_call"_s);
    const ApiCallResponse answer = co_await LoginCall::call(ctx.backend, school, email, password);
    // The answer is stored even when the page closed meanwhile; only going on needs the page.
    if (self)
        m_loginResponse = answer;
    const std::optional<QString> refresh = signInToken(LoginCall::refresh(answer.decodedBody));
    const std::optional<QString> access = signInToken(RefreshTokenCall::access(answer.decodedBody));
    // A success without both tokens cannot be used: it counts as a refused sign-in.
    if (!answer.succeeded() || !refresh || !access) {
        // The refusal notice needs the page, so it is dropped if the page closed.
        if (!self)
            co_return;
        log(u"Button_show_snack_bar"_s);
        ctx.snackBars->show({u"Authentication Failed"_s, noticeColor(NoticeKind::SignInRejected)});
        rebuild();
        co_return;
    }
    ctx.analytics->logFirebaseEvent(u"Button_update_app_state"_s);
    // The tokens and user are stored even when the page closed during the request; only the steps
    // after the check below need the page.
    ctx.appState->startSignInEpoch();
    ctx.appState->setRefresh(*refresh);
    ctx.appState->setAccess(*access);
    ctx.appState->setIsParentalMode(false);
    ctx.appState->setPreviousUser(email);
    ctx.appState->setPreviousSchool(*school);
    if (!self)
        co_return;
    rebuild();
    // The object lives until signIn returns, across the mirror step and the navigation.
    const PageNavigatedSignIn navigatesItself(ctx.notifier);
    ctx.analytics->logFirebaseEvent(u"Button_action_block"_s);
    // Awaited so the full load opens only after the mirror step has finished.
    co_await mirrorSignIn(ctx, email, password,
                          {u"CreateAccountFirebase_action_block"_s, u"CreateAccountFirebase_auth"_s});
    if (!self)
        co_return;
    log(u"Button_navigate_to"_s);
    ctx.router->goNamed(u"FullfetchPage"_s, {},
                        {{transitionInfoKey(), TransitionInfo{.hasTransition = true, .duration = 0ms}}});
}

void LoginModel::openParentalAccess() {
    log(u"LOGIN_PAGE_ELTERNZUGRIFF_BTN_ON_TAP"_s);
    log(u"Button_navigate_to"_s);
    context().router->pushNamed(u"ParentalCode"_s);
}

void LoginModel::openCafeteriaMenu() {
    log(u"LOGIN_PAGE_MENSA_MEN_BTN_ON_TAP"_s);
    log(u"Button_navigate_to"_s);
    context().router->pushNamed(u"MensaLogin"_s);
}

#pragma once

#include "pages/entry/shared/entry_page_model.h"
#include "vantor/kit/pending_action.h"
#include "vantor/kit/vantor_theme.h"

#include <QPointer>

#include <functional>

// The theme mode as the sign-in page sets it on opening.
struct ThemeModeAccess {
    std::function<bool()> isLight;
    // true: light, saved; false: follow the system, saved choice removed.
    std::function<void(bool light)> setLight;
};

// The student's sign-in page.
class LoginModel : public EntryPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(bool passwordVisibility READ passwordVisibility NOTIFY changed)
    // "visibility_outlined" while the password shows, "visibility_off_outlined" while hidden.
    Q_PROPERTY(QString passwordIconGlyph READ passwordIconGlyph NOTIFY changed)
    Q_PROPERTY(VantorTheme *theme READ theme WRITE setTheme NOTIFY changed)

public:
    explicit LoginModel(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool passwordVisibility() const { return m_passwordVisibility; }
    QString passwordIconGlyph() const;
    const std::optional<ApiCallResponse> &loginResponse() const { return m_loginResponse; }
    void setThemeModeAccess(ThemeModeAccess access) { m_theme = std::move(access); }
    // The application's theme: light in use is saved as light, dark gives way to the system.
    VantorTheme *theme() const { return m_themeObject; }
    void setTheme(VantorTheme *theme);

    Q_INVOKABLE void togglePasswordVisibility();

    // After the first frame, on every opening: theme mode, then the cloud user is signed out.
    QCoro::Task<> openingAction();
    // The "Login" button.
    QCoro::Task<> signIn();
    Q_INVOKABLE PendingAction *login() { return PendingAction::start(signIn()); }
    Q_INVOKABLE PendingAction *open() { return PendingAction::start(openingAction()); }
    // "Elternzugriff" and "Mensa Menü".
    Q_INVOKABLE void openParentalAccess();
    Q_INVOKABLE void openCafeteriaMenu();

protected:
    void pageStarted() override;

private:
    QString m_email;
    QString m_password;
    bool m_passwordVisibility = false;
    std::optional<ApiCallResponse> m_loginResponse;
    ThemeModeAccess m_theme;
    QPointer<VantorTheme> m_themeObject;
};

/*
 * Declares the parent sign-in page model. It exposes the e-mail field and the pin-code controller,
 * which it owns by value, to QML, and it keeps the answer of the last parent login.
 */
#pragma once

#include "components/pin_code/pin_code_controller.h"
#include "pages/entry/shared/entry_page_model.h"
#include "vantor/kit/pending_action.h"

// The parent's sign-in page: the student's school and e-mail and the six-digit access code.
class ParentalCodeModel : public EntryPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(PinCodeController *pinCode READ pinCode CONSTANT)

public:
    explicit ParentalCodeModel(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &email) { m_email = email; }
    PinCodeController *pinCode() { return &m_pinCode; }
    const std::optional<ApiCallResponse> &parentLoginResponse() const { return m_parentLoginResponse; }

    // The "Login" button.
    QCoro::Task<> signIn();
    // Wraps the sign-in coroutine so QML gets an object that tracks when it finishes.
    Q_INVOKABLE PendingAction *login() { return PendingAction::start(signIn()); }
    // "Intranet Login".
    Q_INVOKABLE void openStudentSignIn();

protected:
    void pageStarted() override;

private:
    // Preset from the last parent user in pageStarted; signIn reads it before sending its request.
    QString m_email;
    PinCodeController m_pinCode;
    // Empty until a sign-in answer has come while the page was alive; each later answer replaces
    // it.
    std::optional<ApiCallResponse> m_parentLoginResponse;
};

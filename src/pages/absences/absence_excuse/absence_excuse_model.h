#pragma once

#include "excuse_address.h"
#include "shell/page_model.h"
#include "vantor/kit/choice_controllers.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

// The excuse sheet of one absence: SMS or e-mail, the parent's number or address, a message, and
// the send action that hands the composed address to the system. Nothing is stored or sent to
// the backend; the texts last as long as the sheet.
class AbsenceExcuseModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString absence READ absence WRITE setAbsence NOTIFY absenceChanged)
    Q_PROPERTY(ChoiceFieldController *optionController READ optionController CONSTANT)
    Q_PROPERTY(bool isSms READ isSms NOTIFY optionChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY textsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY textsChanged)

public:
    explicit AbsenceExcuseModel(QObject *parent = nullptr);

    QString absence() const { return m_absenceText; }
    void setAbsence(const QString &text);
    ChoiceFieldController *optionController() const { return m_optionController; }
    // The option is "SMS" unless "Email" was chosen.
    bool isSms() const;
    QString phone() const { return m_phone; }
    void setPhone(const QString &text);
    QString email() const { return m_email; }
    void setEmail(const QString &text);
    QString message() const { return m_message; }
    void setMessage(const QString &text);

    // The excuse text: the absence's sentence, a line break and the message.
    QString excuseText() const;
    // The address for the chosen option.
    QString address() const;

    // "Entschuldigung anfragen": hands the address to the URL launcher; the sheet stays as it is.
    QCoro::Task<> sendAction();
    Q_INVOKABLE PendingAction *send();

signals:
    void absenceChanged();
    void optionChanged();
    void textsChanged();

private:
    QString m_absenceText;
    Json m_absence;
    ChoiceFieldController *m_optionController;
    QString m_phone;
    QString m_email;
    QString m_message;
};

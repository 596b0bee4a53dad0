#pragma once

#include "backend/push_notifications/push_message_source.h"

#include <QObject>
#include <QSet>

class VTRouter;

// The one dispatcher of tapped notifications for the whole process. Every shown page asks it to
// look for the start message; a message opens its page once, whatever number of pages ask.
class PushNotificationsHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    PushNotificationsHandler(PushMessageSource &source, VTRouter &router, QObject *parent = nullptr);

    // A page was shown: handle the message that started the application.
    QCoro::Task<> handleOpenedPushNotification();
    QCoro::Task<> handlePushNotification(PushMessage message);

    bool isLoading() const { return m_pending > 0; }

    // The decoded "parameterData" of a message's data; an empty object when it is missing, not
    // a text, empty, or not a JSON object (the last with the line "Error parsing parameter data: ").
    static Json getInitialParameterData(const Json &data);

signals:
    void loadingChanged();

private:
    void setPending(int change);
    bool markHandled(const std::optional<QString> &messageId);

    PushMessageSource &m_source;
    VTRouter &m_router;
    // A message without an identifier counts as the identifier none.
    QSet<QString> m_handledMessageIds;
    bool m_handledMessageWithoutId = false;
    int m_pending = 0;
};

#pragma once

#include "vantor/json/json_value.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// A tapped push notification: its identifier (none when it has none) and its key-value data.
struct PushMessage {
    std::optional<QString> messageId;
    Json data = Json::object();
};

// Where tapped notifications come from: the one that started the application, and those whose
// tap brings the running application to the front.
class PushMessageSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QCoro::Task<std::optional<PushMessage>> initialMessage() = 0;

signals:
    void messageOpened(const PushMessage &message);
};

// This desktop platform has no push messaging: no start message, and none is ever opened.
class DesktopPushMessageSource : public PushMessageSource {
public:
    using PushMessageSource::PushMessageSource;

    QCoro::Task<std::optional<PushMessage>> initialMessage() override { co_return std::nullopt; }
};

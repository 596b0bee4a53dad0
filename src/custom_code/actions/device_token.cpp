/*
 * Push-messaging stubs: the token request logs one line and yields no token, and the permission
 * request completes at once.
 */
#include "custom_code/actions/device_token.h"

#include <QDebug>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QString>> getFCMToken() {
    qDebug().noquote() << u"User declined or has not accepted permission"_s;
    co_return std::nullopt;
}

QCoro::Task<> requestPermission() {
    co_return;
}

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// This desktop platform has no push messaging: permission is never granted and there is no
// device token.
QCoro::Task<std::optional<QString>> getFCMToken();
QCoro::Task<> requestPermission();

#pragma once

#include <QString>

enum class ExcuseChannel { Sms, Email };

// The "sms:" or "mailto:" address that carries an excuse text to the parent's number or
// address. Every value is percent-encoded (UTF-8), so no character of it can change the
// address's scheme, its target or its fields.
QString excuseAddress(ExcuseChannel channel, const QString &target, const QString &excuseText);

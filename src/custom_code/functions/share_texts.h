#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// The first-person excuse sentence for an absence.
QString absenceDictToabsenceText(const Json &absence);

// first, a line break, second.
QString fuseStrings(const QString &first, const QString &second);

// The message that hands the parent-access code to a parent.
QString createShareText(qint64 code, const QString &email, const QString &school);

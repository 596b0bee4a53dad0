#pragma once

#include <QString>

// The local backend's demo student and the parental code of her account.
inline const QString demoSchool = QStringLiteral("Gymnasium Münsterplatz");
inline const QString demoEmail = QStringLiteral("lena.meier@gymi-muensterplatz.ch");
inline const QString demoPassword = QStringLiteral("Tafelo-Demo-2026");
inline const QString demoParentCode = QStringLiteral("482913");

#include "backend/analytics/analytics_logger.h"

void AnalyticsLogger::logFirebaseEvent(const QString &name, const Json &parameters) const {
    if (m_sink)
        m_sink->logEvent(name, parameters);
}

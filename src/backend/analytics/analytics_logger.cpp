#include "backend/analytics/analytics_logger.h"

using namespace Qt::StringLiterals;

namespace {
AnalyticsLogger *s_instance = nullptr;
constexpr qsizetype maxValueLength = 100;
} // namespace

AnalyticsLogger::AnalyticsLogger(AnalyticsSink &sink, std::function<QString()> currentUserUid)
    : m_sink(sink)
    , m_currentUserUid(std::move(currentUserUid))
    , m_previous(s_instance) {
    s_instance = this;
}

AnalyticsLogger::~AnalyticsLogger() {
    if (s_instance == this)
        s_instance = m_previous;
}

AnalyticsLogger *AnalyticsLogger::instance() {
    return s_instance;
}

void AnalyticsLogger::logEvent(const QString &name, Json parameters) {
    if (!parameters.is_object())
        parameters = Json::object();
    if (!parameters.contains("user")) {
        const QString uid = m_currentUserUid ? m_currentUserUid() : QString();
        parameters["user"] = uid.isEmpty() ? "unset" : uid.toStdString();
    }
    Json sent = Json::object();
    for (const auto &[key, value] : parameters.items()) {
        if (value.is_null())
            continue;
        sent[key] = value.is_number() ? value : Json(jsonTextForm(value).left(maxValueLength).toStdString());
    }
    m_sink.logEvent(name, sent);
}

void logFirebaseEvent(const QString &name, Json parameters) {
    if (AnalyticsLogger *logger = AnalyticsLogger::instance())
        logger->logEvent(name, std::move(parameters));
}

void logFirebaseAuthEvent(const CloudAccount &account) {
    logFirebaseEvent(account.isNewlyCreated() ? u"sign_up"_s : u"login"_s, Json{{"method", "EMAIL"}});
}

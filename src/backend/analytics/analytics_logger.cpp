/*
 * Shapes analytics events before they reach the sink. It adds a "user" parameter from the
 * current-user callback, drops nulls and keeps numbers. Every other value is sent as its text, cut
 * to maxValueLength characters.
 */
#include "backend/analytics/analytics_logger.h"

#include "backend/cloud/cloud_account.h"

using namespace Qt::StringLiterals;

namespace {
constexpr qsizetype maxValueLength = 100;
}

AnalyticsLogger::AnalyticsLogger(AnalyticsSink &sink, CurrentUserUid currentUserUid)
    : m_sink(sink)
    , m_currentUserUid(std::move(currentUserUid)) {}

// Function-local statics build one shared logger on first use. Its empty callback makes every
// event carry "user" "unset", but the sink drops the events anyway.
const AnalyticsLogger &AnalyticsLogger::collectionOff() {
    static CollectionOffSink sink;
    static const AnalyticsLogger logger(sink, {});
    return logger;
}

void AnalyticsLogger::logFirebaseEvent(const QString &eventName, Json parameters) const {
    // A parameters value that is not an object is replaced by an empty object, so the event still
    // goes out, carrying only "user".
    if (!parameters.is_object())
        parameters = Json::object();
    // A caller-supplied "user" is kept as given. A missing callback or an empty uid becomes
    // "unset".
    if (!parameters.contains("user")) {
        const QString uid = m_currentUserUid ? m_currentUserUid() : QString();
        parameters["user"] = uid.isEmpty() ? "unset" : uid.toStdString();
    }
    Json sent = Json::object();
    for (const auto &[key, value] : parameters.items()) {
        if (value.is_null())
            continue;
        // Example: a 250-character string or a nested object is sent as the first 100 characters
        // of its text, while 42 stays a number.
        if (value.is_number())
            sent[key] = value;
        else
            sent[key] = jsonTextForm(value).left(maxValueLength).toStdString();
    }
    m_sink.logEvent(eventName, sent);
}

void AnalyticsLogger::logFirebaseAuthEvent(const CloudAccount &account) const {
    logFirebaseEvent(account.isNewlyCreated() ? u"sign_up"_s : u"login"_s, Json{{"method", "EMAIL"}});
}

/*
 * Opens the page a tapped notification names, whether it started the application or arrived while
 * running. Both paths end in handlePushNotification, which drops messages already handled, reads
 * the page name and its parameter JSON, and pushes the route on the router. A pending counter
 * around that work drives the loading property.
 */
#include "backend/push_notifications/push_notifications_handler.h"

#include "backend/push_notifications/parameter_data.h"
#include "vantor/nav/vt_router.h"

#include <QDebug>

using namespace Qt::StringLiterals;

PushNotificationsHandler::PushNotificationsHandler(PushMessageSource &source, VTRouter &router,
                                                   QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_router(router) {
    // Taps while running go through the same path, so they share the record of handled messages
    // with the start message.
    connect(&m_source, &PushMessageSource::messageOpened, this,
            [this](const PushMessage &message) { handlePushNotification(message); });
}

QCoro::Task<> PushNotificationsHandler::handleOpenedPushNotification() {
    std::optional<PushMessage> initial = co_await m_source.initialMessage();
    if (initial)
        co_await handlePushNotification(std::move(*initial));
}

bool PushNotificationsHandler::markHandled(const std::optional<QString> &messageId) {
    // Without an identifier only the first such message counts, and every later one is dropped.
    if (!messageId) {
        const bool first = !m_handledMessageWithoutId;
        m_handledMessageWithoutId = true;
        return first;
    }
    if (m_handledMessageIds.contains(*messageId))
        return false;
    m_handledMessageIds.insert(*messageId);
    return true;
}

QCoro::Task<> PushNotificationsHandler::handlePushNotification(PushMessage message) {
    // Marked before any work, so a second call with the same message returns at once.
    if (!markHandled(message.messageId))
        co_return;
    setPending(+1);
    const auto name = message.data.is_object() ? message.data.find("initialPageName") : message.data.end();
    if (!message.data.is_object() || name == message.data.end() || !name->is_string()) {
        qDebug().noquote()
            << u"Error: the message names no page (\"initialPageName\" is missing or not a text)"_s;
    } else {
        const QString routeName = QString::fromStdString(name->get<std::string>());
        const Json parameters = getInitialParameterData(message.data);
        // A route that cannot be opened by a notification is skipped without a log line.
        if (const std::optional<ParameterData> data = buildParameterData(routeName, parameters))
            m_router.pushNamed(routeName, data->pathParameters(), data->extra());
    }
    setPending(-1);
}

Json PushNotificationsHandler::getInitialParameterData(const Json &data) {
    const auto text = data.is_object() ? data.find("parameterData") : data.end();
    // An empty text is treated like a missing one before parsing is tried.
    if (!data.is_object() || text == data.end() || !text->is_string() || text->get<std::string>().empty())
        return Json::object();
    const std::optional<Json> decoded = parseJson(std::string_view(text->get_ref<const std::string &>()));
    if (!decoded) {
        qDebug().noquote() << u"Error parsing parameter data: the text is not JSON"_s;
        return Json::object();
    }
    if (!decoded->is_object()) {
        qDebug().noquote() << u"Error parsing parameter data: the JSON value is not an object"_s;
        return Json::object();
    }
    return *decoded;
}

void PushNotificationsHandler::setPending(int change) {
    const bool wasLoading = isLoading();
    m_pending += change;
    // Emits only when the count crosses zero: 0 to 1 and 1 to 0 notify, 1 to 2 does not.
    if (wasLoading != isLoading())
        emit loadingChanged();
}

/*
 * Serves the development backend over HTTP. Each request is copied into a DevRequest, routed to
 * the cloud API or the school API and answered as JSON, and the whole state is saved to a state
 * file afterwards. Paths under /__control/ let a test read the school state and change behaviour:
 * faults per path, holding answers until a release, denied areas and token lifetime. A fault can
 * drop the connection, send cut-off JSON, send a fixed status, or delay or hold the normal answer.
 * restoreState replaces school, token and cloud state together only when all three parse.
 */
#include "dev_backend.h"

#include <QDebug>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The only area names the access action accepts.
const QStringList areas{u"timetable"_s, u"grades"_s, u"absences"_s};

DevRequest copyRequest(const QHttpServerRequest &request) {
    DevRequest copy;
    // The method enum's key name in upper case, for example Get becomes "GET", which is the form
    // the APIs compare against.
    copy.method =
        QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
            .toUpper();
    copy.path = request.url().path();
    copy.query = QUrlQuery(request.url());
    copy.headers = request.headers();
    copy.body = request.body();
    return copy;
}

void respond(QHttpServerResponder &responder, const DevReply &reply) {
    // Every reply is sent as JSON with the reply's own status.
    responder.write(QByteArray::fromStdString(writeJson(reply.body)), "application/json",
                    QHttpServerResponder::StatusCode(reply.status));
}

} // namespace

DevBackend::DevBackend(DevBackendOptions options, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_tokens(options.clock, options.tokenLifetime)
    , m_api(std::make_unique<SchoolApi>(makeSampleState(options.clock().date()), m_tokens, options.clock))
    , m_cloud(options.clock) {}

DevBackend::~DevBackend() = default;

quint16 DevBackend::listenOnLoopback(quint16 port) {
    // Keeps the port that listen returns, so baseUrl names the port actually bound.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString DevBackend::baseUrl() const {
    return u"http://127.0.0.1:%1"_s.arg(m_port);
}

// Returns an error text, or nullopt on success. A read error or a state of the wrong shape leaves
// the backend without a state file; a file holding no state is accepted.
std::optional<QString> DevBackend::keepStateIn(const QString &path) {
    auto file = std::make_unique<StateFile>(path);
    const StateFile::Read stored = file->read();
    if (!stored.error.isEmpty())
        return stored.error;
    if (stored.state && !restoreState(*stored.state))
        return u"%1 holds a backend state of another shape"_s.arg(path);
    m_stateFile = std::move(file);
    // Writes at once, so the file holds the full current state before the first request.
    saveState();
    return std::nullopt;
}

Json DevBackend::savedState() const {
    return Json{
        {"school", writtenData(m_api->state())}, {"tokens", m_tokens.toJson()}, {"cloud", m_cloud.toJson()}};
}

// Each part is restored into a copy and assigned only when all three succeed, so a failure in the
// cloud part leaves the school state and tokens as they were.
bool DevBackend::restoreState(const Json &state) {
    // All parts or none.
    SchoolState school = m_api->state();
    TokenStore tokens = m_tokens;
    CloudApi cloud = m_cloud;
    try {
        restoreWrittenData(school, state.at("school"));
        tokens.restore(state.at("tokens"));
        cloud.restore(state.at("cloud"));
    } catch (const std::exception &) {
        return false;
    }
    m_api->state() = std::move(school);
    m_tokens = std::move(tokens);
    m_cloud = std::move(cloud);
    return true;
}

void DevBackend::saveState() {
    // A failed write only logs a warning; serving continues with the state in memory.
    if (m_stateFile && !m_stateFile->writeIfChanged(savedState()))
        qWarning().noquote() << "Cannot write the backend state to" << m_stateFile->path();
}

DevReply DevBackend::answer(const DevRequest &request) {
    // Cloud paths are checked first and everything else goes to the school API; saving after every
    // answer keeps the file current, even after reads.
    DevReply reply = CloudApi::handles(request.path) ? m_cloud.handle(request) : m_api->handle(request);
    saveState();
    emit answered(request.path, reply.status);
    return reply;
}

bool DevBackend::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    DevRequest devRequest = copyRequest(request);
    // Control requests skip faults and are not reported through answered.
    if (devRequest.path.startsWith(u"/__control/"_s)) {
        QHttpServerResponder responder = makeResponder(request, socket);
        respond(responder, control(devRequest));
        saveState();
        return true;
    }
    // A fault on the path takes over the answer; the request is moved into the callback because
    // the answer may be sent later.
    if (const std::optional<Fault> fault = m_faults.forPath(devRequest.path)) {
        answerWithFault(request, socket, std::move(devRequest), *fault);
        return true;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    respond(responder, answer(devRequest));
    return true;
}

void DevBackend::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    respond(responder, message(404, "Nicht gefunden"));
}

void DevBackend::answerWithFault(const QHttpServerRequest &request, QTcpSocket *socket, DevRequest devRequest,
                                 const Fault &fault) {
    // Shared so the responder outlives this call when the answer is delayed or held.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const QString path = devRequest.path;
    // The QPointer turns null when the socket is gone, so a late finish returns without writing.
    auto finish = [this, responder, guard = QPointer<QTcpSocket>(socket), devRequest = std::move(devRequest),
                   fault] {
        if (!guard)
            return;
        // Drop wins over malformed, malformed over status; only the last branch goes through
        // answer, so only it saves state and emits answered.
        if (fault.drop)
            guard->abort();
        else if (fault.malformed)
            responder->write(QByteArray(R"({"data": [{"title": "abgeschnit)"), "application/json");
        else if (fault.status)
            respond(*responder, message(*fault.status, "Simulierter Fehler"));
        else
            respond(*responder, answer(devRequest));
    };
    // Hold and delay only postpone; finish still decides what is sent.
    if (fault.hold) {
        m_held.push_back(finish);
        emit held(path);
    } else if (fault.delay.count() > 0) {
        QTimer::singleShot(fault.delay, this, finish);
    } else {
        finish();
    }
}

void DevBackend::releaseHeld() {
    // The answers may hold requests again; those wait for the next release.
    std::vector<std::function<void()>> held;
    // Swapping empties m_held first, so a finish that holds again adds to the new list instead of
    // the one being run.
    held.swap(m_held);
    for (const auto &finish : held)
        finish();
}

DevReply DevBackend::control(const DevRequest &request) {
    // An empty body counts as an empty object, so actions without parameters need no body.
    const std::optional<Json> body = request.body.isEmpty() ? Json::object() : parseJson(request.body);
    if (!body || !body->is_object())
        return message(400, "Ungültiger Inhalt");
    const QString action = request.path.mid(QStringLiteral("/__control/").size());
    // Only state accepts GET; every other action needs POST.
    if (request.method == "GET" && action == u"state"_s) {
        const SchoolState &s = m_api->state();
        return {200, Json{{"deviceIds", s.deviceIds},
                          {"features", s.features},
                          {"bugs", s.bugs},
                          {"timetableNotifications", s.timetableNotifications},
                          {"gradeNotifications", s.gradeNotifications},
                          {"notificationSettings", s.notificationSettings},
                          {"parentAccount", s.parentAccount.value_or(Json())}}};
    }
    if (request.method != "POST")
        return message(405, "Methode nicht erlaubt");
    if (action == u"fault"_s) {
        const std::optional<QString> path = textIn(*body, "path");
        const std::optional<Fault> fault = Fault::fromJson(*body);
        // Only paths under /api/ can take a fault, so control and cloud paths cannot be broken
        // this way.
        if (!path || !path->startsWith(u"/api/"_s) || !fault)
            return message(400, "Ungültiger Fehlerschalter");
        m_faults.set(*path, *fault);
        return {200, Json::object()};
    }
    if (action == u"clearFaults"_s) {
        m_faults.clear();
        return {200, Json::object()};
    }
    if (action == u"release"_s) {
        // Queued, so the held answers are sent after this call has returned, not during it.
        QMetaObject::invokeMethod(this, &DevBackend::releaseHeld, Qt::QueuedConnection);
        return {200, Json::object()};
    }
    if (action == u"access"_s) {
        const std::optional<QString> area = textIn(*body, "area");
        const std::optional<bool> denied = flagIn(*body, "denied");
        if (!area || !areas.contains(*area) || !denied)
            return message(400, "Ungültiger Bereich");
        // true adds the area to the school state's deniedAreas and false removes it.
        if (*denied)
            m_api->state().deniedAreas.insert(*area);
        else
            m_api->state().deniedAreas.remove(*area);
        return {200, Json::object()};
    }
    if (action == u"expireTokens"_s) {
        m_tokens.expireAll();
        return {200, Json::object()};
    }
    if (action == u"tokenLifetime"_s) {
        const std::optional<qint64> seconds = numberIn(*body, "seconds");
        // Zero or negative seconds are refused.
        if (!seconds || *seconds <= 0)
            return message(400, "Ungültige Dauer");
        m_tokens.setLifetime(std::chrono::seconds(*seconds));
        return {200, Json::object()};
    }
    // Any other POST action is unknown.
    return message(404, "Nicht gefunden");
}

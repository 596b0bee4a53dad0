#pragma once

#include "cloud_api.h"
#include "dev_request.h"
#include "fault_switches.h"
#include "school_api.h"
#include "state_file.h"
#include "token_store.h"

#include <QAbstractHttpServer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct DevBackendOptions {
    std::chrono::seconds tokenLifetime{900};
    TokenStore::Clock clock = [] { return QDateTime::currentDateTime(); };
};

// The local backend: every "/api/" path of the school backend over sample data, plus
// the cloud services' REST paths, "/__control/..." for tests (faults per path, no-access areas, token
// expiry). Loopback only.
class DevBackend : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit DevBackend(DevBackendOptions options = {}, QObject *parent = nullptr);
    ~DevBackend() override;

    // 0 picks a free port. The port listened on, or 0 when listening failed.
    quint16 listenOnLoopback(quint16 port);
    // Keeps what writes change and the sessions in the file from now on; a state the file holds
    // already replaces the fresh one. An error text when the file cannot be used.
    std::optional<QString> keepStateIn(const QString &path);
    QString baseUrl() const;

    SchoolState &state() { return m_api->state(); }
    TokenStore &tokens() { return m_tokens; }
    FaultSwitches &faults() { return m_faults; }
    CloudApi &cloud() { return m_cloud; }
    // Answers every request held by a "hold" fault, in the order they came, as its fault says.
    void releaseHeld();
    int heldCount() const { return int(m_held.size()); }

signals:
    // After every answer of the school backend or the cloud services.
    void answered(const QString &path, int status);
    // A request was held by a "hold" fault.
    void held(const QString &path);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    DevReply control(const DevRequest &request);
    // The school API's or the cloud's answer, by path.
    DevReply answer(const DevRequest &request);
    Json savedState() const;
    bool restoreState(const Json &state);
    void saveState();
    void answerWithFault(const QHttpServerRequest &request, QTcpSocket *socket, DevRequest devRequest,
                         const Fault &fault);

    TokenStore m_tokens;
    std::unique_ptr<SchoolApi> m_api;
    CloudApi m_cloud;
    FaultSwitches m_faults;
    std::vector<std::function<void()>> m_held;
    quint16 m_port = 0;
    std::unique_ptr<StateFile> m_stateFile;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>

// A loopback HTTP server for tests: records each request byte for byte and gives one scripted
// answer (or none at all) to every request.
class RecordingServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query exactly as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const; // first match, any letter case
        bool hasHeader(const QByteArray &name) const;
    };

    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body = "{}";
        QList<QPair<QByteArray, QByteArray>> extraHeaders{};
        bool dropConnection = false;  // reset the connection without a status line
        bool closeConnection = false; // close it in order without a status line
        bool hang = false;            // never answer
    };

    explicit RecordingServer(QObject *parent = nullptr);

    QByteArray baseUrl() const; // "http://127.0.0.1:<port>"
    void setAnswer(const Answer &answer) { m_answer = answer; }
    const QList<Request> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    void onNewConnection();
    void tryHandle(class QTcpSocket *socket);

    QTcpServer m_server;
    Answer m_answer;
    QList<Request> m_requests;
};

/*
 * Serves loopback HTTP for tests. Each accepted socket keeps its unparsed bytes in a dynamic
 * property until a full header block and a Content-Length body have arrived. The request is then
 * parsed, recorded and given the one scripted Answer. Sockets are parented to the server, so they
 * go with it.
 */
#include "recording_server.h"

#include <QTcpSocket>

QByteArray RecordingServer::Request::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers)
        if (key.toLower() == name.toLower())
            return value;
    return {};
}

bool RecordingServer::Request::hasHeader(const QByteArray &name) const {
    for (const auto &entry : headers)
        if (entry.first.toLower() == name.toLower())
            return true;
    return false;
}

RecordingServer::RecordingServer(QObject *parent)
    : QObject(parent) {
    // Port 0 lets the system pick a free port, which baseUrl reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingServer::onNewConnection);
}

QByteArray RecordingServer::baseUrl() const {
    return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort());
}

void RecordingServer::onNewConnection() {
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { tryHandle(socket); });
    }
}

void RecordingServer::tryHandle(QTcpSocket *socket) {
    // Bytes arrive in arbitrary pieces, so whatever is not yet parsed stays on the socket between
    // readyRead calls.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    // A request line "POST /api/exam HTTP/1.1" split on spaces gives method "POST" and target
    // "/api/exam".
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or starting with one, are not taken as headers.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.toLower() == "content-length")
            contentLength = value.toLongLong();
    }
    // With the header end at 100 and Content-Length 20, 124 bytes are needed: 4 for the blank line
    // and 20 for the body. With fewer, the next read is awaited.
    if (buffer.size() < headerEnd + 4 + contentLength)
        return;
    request.body = buffer.mid(headerEnd + 4, contentLength);
    // Bytes past this request stay buffered for a following request on the same socket.
    socket->setProperty("buffer", buffer.mid(headerEnd + 4 + contentLength));
    // Recorded before the answer is chosen, so hung, dropped and closed requests are counted too.
    m_requests.append(request);

    if (m_answer.hang)
        return;
    if (m_answer.dropConnection) {
        socket->abort();
        return;
    }
    if (m_answer.closeConnection) {
        socket->disconnectFromHost();
        return;
    }
    // Only the code varies; the reason phrase is fixed. "Connection: close" and the disconnect
    // after writing give one answer per connection.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(m_answer.status) + " Status\r\n";
    if (!m_answer.contentType.isEmpty())
        out += "Content-Type: " + m_answer.contentType + "\r\n";
    for (const auto &[name, value] : m_answer.extraHeaders)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(m_answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += m_answer.body;
    socket->write(out);
    socket->disconnectFromHost();
}

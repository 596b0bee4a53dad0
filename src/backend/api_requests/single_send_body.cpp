/*
 * Serves a fixed byte array to Qt's network layer as a read-only device that cannot be rewound:
 * the constructor opens it for reading, readData copies from the current position onward, and
 * writeData always refuses.
 */
#include "backend/api_requests/single_send_body.h"

#include <cstring>

SingleSendBody::SingleSendBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , m_data(std::move(data)) {
    open(QIODevice::ReadOnly);
}

qint64 SingleSendBody::readData(char *data, qint64 maxSize) {
    const qint64 count = qMin(maxSize, m_data.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + pos(), size_t(count));
    return count;
}

qint64 SingleSendBody::writeData(const char *, qint64) {
    return -1;
}

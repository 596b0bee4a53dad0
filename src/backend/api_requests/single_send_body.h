#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that goes out once. Qt's HTTP layer sends a request again when its connection
// closed before any answer; for a write the backend may already have stored, that stores it twice.
// This body cannot be rewound, so Qt ends such a request with an error instead of sending it again.
class SingleSendBody : public QIODevice {
public:
    explicit SingleSendBody(QByteArray data, QObject *parent = nullptr);

    qint64 size() const override { return m_data.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_data;
};

#pragma once

#include "vantor/json/json_value.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// A request as the local backend's handlers see it, copied out of the server's own object.
struct DevRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
};

struct DevReply {
    int status = 200;
    Json body = Json::object();
};

inline DevReply message(int status, const char *text) {
    return {status, Json{{"message", text}}};
}

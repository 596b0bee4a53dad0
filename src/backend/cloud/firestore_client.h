#pragma once

#include "backend/cloud/cloud_app.h"
#include "backend/cloud/firestore_value.h"

#include <QCoro/QCoroTask>

#include <optional>

struct DocumentRead {
    bool exists = false;
    FirestoreData data{}; // the database's form
    std::optional<QString> error{};
};

// Documents of the default database over the document REST API. A path is a collection and a
// document name ("users/<uid>"); each part is sent percent-encoded, so a name cannot reach
// another collection. Failures come back as values.
class FirestoreClient {
public:
    explicit FirestoreClient(const CloudApp &app);

    QCoro::Task<DocumentRead> getDocument(QString path, QString idToken);
    // Replaces the whole document; the error, or none when it was written.
    QCoro::Task<std::optional<QString>> setDocument(QString path, FirestoreData data, QString idToken);

private:
    QString documentAddress(const QString &path) const;

    const CloudApp &m_app;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// A file picked for upload. Two records are equal only when they share the very same byte
// buffer, so the buffer is held by pointer and compared by identity.
struct VTUploadedFile {
    std::optional<QString> name;
    std::shared_ptr<const QByteArray> bytes;
    std::optional<double> height;
    std::optional<double> width;
    std::optional<QString> blurHash;
    QString originalFilename;

    // JSON text with "name", "bytes" (a list of numbers 0 to 255), "height", "width", "blurHash",
    // "originalFilename"; absent fields are null.
    QString serialize() const;

    // The record a JSON text holds, or none with the reason in error.
    static std::optional<VTUploadedFile> deserialize(const QString &text, QString *error = nullptr);

    friend bool operator==(const VTUploadedFile &, const VTUploadedFile &) = default;
};

size_t qHash(const VTUploadedFile &file, size_t seed = 0);

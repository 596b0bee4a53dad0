/*
 * Converts VTUploadedFile to and from a JSON object. serialize writes absent optionals as null and
 * the bytes as a list of numbers. deserialize checks each field with readOptional and readBytes,
 * stops at the first field of the wrong kind, and fills absent fields with defaults. qHash hashes
 * the address of the byte buffer, which matches equality because equality compares that pointer.
 */
#include "vantor/uploaded_file.h"

#include "vantor/json/json_value.h"

#include <QHash>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

Json optionalText(const std::optional<QString> &text) {
    return text ? Json(text->toStdString()) : Json();
}

Json optionalNumber(const std::optional<double> &number) {
    return number ? Json(*number) : Json();
}

// The entry under key; none when it is absent or null.
const Json *entry(const Json &object, const char *key) {
    const auto found = object.find(key);
    // Null is treated as absent, so a none written by serialize reads back as none.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An optional text or number: absent or null leaves it none; a value of another kind fails.
template <typename T>
bool readOptional(const Json &object, const char *key, std::optional<T> &out, QString *error) {
    constexpr bool isText = std::is_same_v<T, QString>;
    const Json *value = entry(object, key);
    if (!value)
        return true;
    // is_number also accepts integers, so a width of 100 reads as 100.0.
    if (isText ? !value->is_string() : !value->is_number()) {
        if (error)
            *error = u"\"%1\" is not a %2"_s.arg(QLatin1StringView(key), isText ? u"text"_s : u"number"_s);
        return false;
    }
    if constexpr (isText)
        out = QString::fromStdString(value->get<std::string>());
    else
        out = value->get<double>();
    return true;
}

bool readBytes(const Json &object, QByteArray &out, QString *error) {
    const Json *value = entry(object, "bytes");
    if (!value)
        return true;
    const bool isList = value->is_array();
    if (isList) {
        out.reserve(qsizetype(value->size()));
        for (const Json &item : *value) {
            // The first item that is not a whole number stops the loop, and the size check below
            // then fails the whole field.
            if (!item.is_number_integer())
                break;
            // Each number becomes one byte: its lowest eight bits.
            out.append(char(item.get<std::int64_t>() & 0xFF));
        }
    }
    // A value that is not a list also ends up at the error.
    if (isList && out.size() == qsizetype(value->size()))
        return true;
    if (error)
        *error = u"\"bytes\" is not a list of whole numbers"_s;
    return false;
}

} // namespace

QString VTUploadedFile::serialize() const {
    Json byteList;
    if (bytes) {
        byteList = Json::array();
        for (const char byte : *bytes)
            byteList.push_back(static_cast<unsigned char>(byte));
    }
    const Json object = {
        {"name", optionalText(name)},         {"bytes", byteList},
        {"height", optionalNumber(height)},   {"width", optionalNumber(width)},
        {"blurHash", optionalText(blurHash)}, {"originalFilename", originalFilename.toStdString()},
    };
    return writeJsonText(object);
}

std::optional<VTUploadedFile> VTUploadedFile::deserialize(const QString &text, QString *error) {
    const std::optional<Json> decoded = parseJson(text.toUtf8());
    if (!decoded || !decoded->is_object()) {
        if (error)
            *error = u"not a JSON object: "_s + text;
        return std::nullopt;
    }
    VTUploadedFile file;
    std::optional<QString> originalFilename;
    QByteArray bytes;
    if (!readOptional(*decoded, "name", file.name, error) || !readBytes(*decoded, bytes, error) ||
        !readOptional(*decoded, "height", file.height, error) ||
        !readOptional(*decoded, "width", file.width, error) ||
        !readOptional(*decoded, "blurHash", file.blurHash, error) ||
        !readOptional(*decoded, "originalFilename", originalFilename, error))
        return std::nullopt;
    // A missing name loads as an empty text, so a loaded record always has a name.
    if (!file.name)
        file.name = QString();
    // Absent bytes become a new empty buffer, not none. Each call makes its own buffer, so two
    // loads of the same text never compare equal.
    file.bytes = std::make_shared<const QByteArray>(std::move(bytes));
    file.originalFilename = originalFilename.value_or(QString());
    return file;
}

size_t qHash(const VTUploadedFile &file, size_t seed) {
    // Only the buffer's address is hashed, never its contents. None and 0.0 hash alike, which is
    // allowed because equal records still get equal hashes.
    return qHashMulti(seed, file.name.value_or(QString()), file.bytes.get(), file.height.value_or(0.0),
                      file.width.value_or(0.0), file.blurHash.value_or(QString()), file.originalFilename);
}

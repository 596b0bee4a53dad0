/*
 * Turns every store field into JSON for comparing whole states, and reads a folder's files as one
 * byte array. The asJson overloads pick a conversion by field type; lists convert element by
 * element.
 */
#include "app_state_fields.h"

#include <QDirIterator>
#include <QFile>

namespace {

Json asJson(const Json &value) {
    return value;
}
Json asJson(bool value) {
    return value;
}
Json asJson(int value) {
    return value;
}
Json asJson(const QString &value) {
    return value.toStdString();
}
template <typename T> Json asJson(const QList<T> &list) {
    Json result = Json::array();
    for (const auto &item : list)
        result.push_back(asJson(item));
    return result;
}

} // namespace

Json appStateFields(const VTAppState &state) {
    Json fields = Json::object();
// Each field listed in VT_PREFERENCE_FIELDS and VT_SECRET_FIELDS becomes a key named after its
// getter, holding the getter's value.
#define VT_FIELD_AS_JSON(Type, name, ...) fields[#name] = asJson(state.name());
    VT_PREFERENCE_FIELDS(VT_FIELD_AS_JSON)
    VT_SECRET_FIELDS(VT_FIELD_AS_JSON)
#undef VT_FIELD_AS_JSON
    return fields;
}

QByteArray filesUnder(const QString &folder) {
    QByteArray contents;
    // Files that cannot be opened are skipped; the order is the iterator's.
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            contents += file.readAll();
    }
    return contents;
}

#pragma once

#include "backend/schema/structs/base_struct.h"

#include <QHashFunctions>

#include <array>
#include <cstddef>
#include <optional>

// A record of optional texts under fixed JSON keys. Derived names its type (`typeName`) and its
// keys (`keys`, in field order).
template <typename Derived, std::size_t N> class TextRecord : public VTFirebaseStruct {
public:
    using Fields = std::array<std::optional<QString>, N>;

    TextRecord() = default;
    explicit TextRecord(Fields fields)
        : m_fields(std::move(fields)) {}

    // None when a key holds a value that is not a text (the record cannot be read).
    static std::optional<Derived> fromMap(const Json &map) {
        Fields fields;
        for (std::size_t i = 0; i < N; ++i) {
            const auto found = map.find(Derived::keys[i]);
            if (found == map.end() || found->is_null())
                continue;
            if (!found->is_string())
                return std::nullopt;
            fields[i] = QString::fromStdString(found->template get<std::string>());
        }
        return Derived(std::move(fields));
    }

    // None for anything but an object.
    static std::optional<Derived> maybeFromMap(const std::optional<Json> &value) {
        if (!value || !value->is_object())
            return std::nullopt;
        return fromMap(*value);
    }

    Json toMap() const {
        Json map = Json::object();
        for (std::size_t i = 0; i < N; ++i)
            if (m_fields[i])
                map[Derived::keys[i]] = m_fields[i]->toStdString();
        return map;
    }
    Json toSerializableMap() const override { return toMap(); }

    // A field that is none counts as the empty text.
    bool operator==(const TextRecord &other) const {
        for (std::size_t i = 0; i < N; ++i)
            if (m_fields[i].value_or(QString()) != other.m_fields[i].value_or(QString()))
                return false;
        return true;
    }

    size_t hash() const {
        size_t seed = 0;
        for (const auto &field : m_fields)
            seed = qHashMulti(seed, field.value_or(QString()));
        return seed;
    }

    QString debugText() const {
        return QString::fromLatin1(Derived::typeName) + u'(' + writeJsonText(toMap()) + u')';
    }

protected:
    const std::optional<QString> &field(std::size_t index) const { return m_fields[index]; }

private:
    Fields m_fields;
};

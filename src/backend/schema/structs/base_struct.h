#pragma once

#include "vantor/json/json_value.h"

#include <QString>

// The common base of the typed readers of backend JSON objects.
class BaseStruct {
public:
    virtual ~BaseStruct() = default;
    // The fields in their route-parameter text form; fields that are none are left out.
    virtual Json toSerializableMap() const = 0;
    QString serialize() const { return writeJsonText(toSerializableMap()); }
};

// Any record the route-parameter encoding may carry.
class VTFirebaseStruct : public BaseStruct {};

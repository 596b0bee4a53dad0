/*
 * Gives each parameter kind the name used in the error messages of the parameter readers and
 * writers.
 */
#include "vantor/nav/param_type.h"

using namespace Qt::StringLiterals;

QString paramTypeText(ParamType kind) {
    switch (kind) {
    // int, double and bool are lowercase; the other names keep their capitals.
    case ParamType::Int:
        return u"ParamType.int"_s;
    case ParamType::Double:
        return u"ParamType.double"_s;
    case ParamType::String:
        return u"ParamType.String"_s;
    case ParamType::Bool:
        return u"ParamType.bool"_s;
    case ParamType::DateTime:
        return u"ParamType.DateTime"_s;
    case ParamType::DateTimeRange:
        return u"ParamType.DateTimeRange"_s;
    case ParamType::LatLng:
        return u"ParamType.LatLng"_s;
    case ParamType::Color:
        return u"ParamType.Color"_s;
    case ParamType::VTPlace:
        return u"ParamType.VTPlace"_s;
    case ParamType::VTUploadedFile:
        return u"ParamType.VTUploadedFile"_s;
    case ParamType::JSON:
        return u"ParamType.JSON"_s;
    case ParamType::Document:
        return u"ParamType.Document"_s;
    case ParamType::DocumentReference:
        return u"ParamType.DocumentReference"_s;
    case ParamType::DataStruct:
        // DataStruct leaves the switch and shares the final return with any value outside the
        // listed enumerators, so every input gets a name.
        break;
    }
    return u"ParamType.DataStruct"_s;
}

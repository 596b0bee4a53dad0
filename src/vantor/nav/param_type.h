#pragma once

#include <QString>

// The kinds of route parameters. The routes use Int, Bool, String and JSON.
enum class ParamType {
    Int,
    Double,
    String,
    Bool,
    DateTime,
    DateTimeRange,
    LatLng,
    Color,
    VTPlace,
    VTUploadedFile,
    JSON,
    Document,
    DocumentReference,
    DataStruct,
};

// "ParamType.int", "ParamType.String", ...
QString paramTypeText(ParamType kind);

#pragma once

#include "backend/cloud/firestore_value.h"
#include "vantor/json/json_value.h"

#include <optional>

// Document data in the document API's value JSON ({"stringValue": ...}, {"timestampValue": ...},
// {"mapValue": {"fields": ...}} ...). Date-times are written as timestamps; colours and points of
// the application's form must be converted with mapToFirestore first.
Json firestoreFieldsToJson(const FirestoreData &data);
// None when a value is not of the API's value forms.
std::optional<FirestoreData> firestoreFieldsFromJson(const Json &fields);

#pragma once

#include "vantor/json/jsonpath/jsonpath_ast.h"

// Comparison in filters. A null pointer stands for "nothing" (a query that selected no node):
// nothing equals only nothing and is neither less nor greater than anything.
bool compareJsonPathValues(JsonPathCompareOp op, const Json *left, const Json *right);

// Equal as JSON values: 1 equals 1.0, and objects are equal whatever their key order.
bool jsonValuesEqual(const Json &left, const Json &right);

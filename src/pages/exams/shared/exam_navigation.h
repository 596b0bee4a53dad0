#pragma once

#include "app_context.h"
#include "vantor/json/json_value.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <optional>

// The query of a page that shows one exam: "grade" and, when known, "isSemester".
QMap<QString, QString> examQuery(const Json &exam, std::optional<bool> isSemester);
// The route's semester flag; none when the route has none.
std::optional<bool> semesterFlag(const Json &value);

// The delete dialog for the exam; ends when the dialog has closed.
QCoro::Task<> showExamDeleteDialog(AppContext context, Json exam, std::optional<bool> isSemester);

/*
 * Builds the queries and dialog properties that carry one exam between exam pages, always as JSON
 * text, with the semester flag only when it is known.
 */
#include "exam_navigation.h"

#include "pages/pages.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

QMap<QString, QString> examQuery(const Json &exam, std::optional<bool> isSemester) {
    // The exam goes under the key "grade".
    QMap<QString, QString> query{{u"grade"_s, writeJsonText(exam)}};
    if (isSemester)
        query.insert(u"isSemester"_s, *isSemester ? u"true"_s : u"false"_s);
    return query;
}

std::optional<bool> semesterFlag(const Json &value) {
    // Only a JSON boolean counts; a string such as "true" or a number gives none.
    if (value.is_boolean())
        return value.get<bool>();
    return std::nullopt;
}

QCoro::Task<> showExamDeleteDialog(AppContext context, Json exam, std::optional<bool> isSemester) {
    // The exam travels as JSON text so that 4 and 4.0 stay apart on the way to the view.
    QVariantMap properties{{u"exam"_s, writeJsonText(exam)}};
    if (isSemester)
        properties.insert(u"isSemester"_s, *isSemester);
    // The task ends only once the dialog has closed.
    co_await context.router->showDialog(pageView(u"ExamDeleteWidget"_s), properties, true);
}

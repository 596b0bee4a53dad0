#include "full_year_courses_dialog.h"

#include "pages/pages.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<Json>> showFullYearCoursesDialog(AppContext context, Json mismatches,
                                                           QString semester1Name, QString semester2Name) {
    // The pairs travel as JSON text so that 4 and 4.0 stay apart on the way to the view.
    const QVariantMap properties{{u"mismatches"_s, writeJsonText(mismatches)},
                                 {u"semester1Name"_s, semester1Name},
                                 {u"semester2Name"_s, semester2Name}};
    const QVariant result =
        co_await context.router->showDialog(pageView(u"FullYearCoursesEditWidget"_s), properties, true);
    if (result.typeId() != QMetaType::QString)
        co_return std::nullopt;
    const std::optional<Json> records = parseJson(result.toString().toUtf8());
    co_return records;
}

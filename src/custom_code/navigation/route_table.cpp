/*
 * Holds the application's fixed list of routes and looks routes up in it. Each route gives its
 * path, how it is displayed, the page it builds and the parameters that page takes, each with a
 * type and the value used when a location gives none. The list is built on the first call and
 * lives for the rest of the program, so the pointers the lookups return stay valid. shellTabNames
 * is a separate list that names the five routes the table marks as Tab.
 */
#include "custom_code/navigation/route_table.h"

using namespace Qt::StringLiterals;

namespace {

// A Bool parameter with a default: flag(u"isLoaded"_s, false) gives the page false when the
// location has no isLoaded.
RouteParam flag(const QString &name, bool absent) {
    return {name, ParamType::Bool, absent};
}
// The one-argument helpers leave the default null, so the page gets null when the parameter is
// missing.
RouteParam flag(const QString &name) {
    return {name, ParamType::Bool, nullptr};
}
RouteParam wholeNumber(const QString &name) {
    return {name, ParamType::Int, nullptr};
}
RouteParam json(const QString &name) {
    return {name, ParamType::JSON, nullptr};
}

} // namespace

// Lookups scan this list front to back and stop at the first hit, so a second route with the same
// name or path would never be found. Paths compare exactly, case included, so "/SemesterView"
// matches only with its capital S.
const QList<VTRoute> &routeTable() {
    using enum RouteDisplay;
    // Both "_initialize" and "Login" build LoginWidget; HomePage's "rows" defaults to 11, while
    // its other number parameters default to null.
    static const QList<VTRoute> routes{
        {u"_initialize"_s, u"/"_s, Initial, u"LoginWidget"_s, {}},
        {u"Settings"_s, u"/settings"_s, Alone, u"SettingsWidget"_s, {}},
        {u"HomePage"_s,
         u"/homePage"_s,
         Tab,
         u"HomePageWidget"_s,
         {flag(u"isLoaded"_s, false),
          {u"rows"_s, ParamType::Int, 11},
          wholeNumber(u"forwardPassed"_s),
          wholeNumber(u"backwardPassed"_s)}},
        {u"Grades"_s,
         u"/grades"_s,
         Tab,
         u"GradesWidget"_s,
         {flag(u"isSemester"_s, false), json(u"semesterCourses"_s)}},
        {u"Absences"_s, u"/absences"_s, Tab, u"AbsencesWidget"_s, {}},
        {u"News"_s, u"/news"_s, Alone, u"NewsWidget"_s, {}},
        {u"AddExam"_s,
         u"/addExam"_s,
         Alone,
         u"AddExamWidget"_s,
         {wholeNumber(u"courseId"_s), flag(u"isSemester"_s)}},
        {u"Login"_s, u"/login"_s, Alone, u"LoginWidget"_s, {}},
        {u"EditExam"_s,
         u"/editExam"_s,
         Alone,
         u"EditExamWidget"_s,
         {json(u"grade"_s), flag(u"isSemester"_s)}},
        {u"FullfetchPage"_s,
         u"/fullfetchPage"_s,
         Alone,
         u"FullfetchPageWidget"_s,
         {flag(u"isParentalLogin"_s, false)}},
        {u"LoadingPage"_s, u"/loadingPage"_s, Alone, u"LoadingPageWidget"_s, {}},
        {u"ViewExam"_s,
         u"/viewExam"_s,
         Alone,
         u"ViewExamWidget"_s,
         {json(u"grade"_s), flag(u"isSemester"_s)}},
        {u"EditCourse"_s,
         u"/editCourse"_s,
         Alone,
         u"EditCourseWidget"_s,
         {json(u"subject"_s), wholeNumber(u"periodId"_s)}},
        {u"SemesterView"_s,
         u"/SemesterView"_s,
         InsideShell,
         u"SemesterViewWidget"_s,
         {json(u"semesterCourses"_s)}},
        {u"NotificationManager"_s,
         u"/notificationManager"_s,
         InsideShell,
         u"NotificationManagerWidget"_s,
         {}},
        {u"ParentalControl"_s,
         u"/parentalControl"_s,
         InsideShell,
         u"ParentalControlWidget"_s,
         {flag(u"isLoaded"_s, false)}},
        {u"MealDetails"_s, u"/mealDetails"_s, Alone, u"MealDetailsWidget"_s, {json(u"meal"_s)}},
        {u"SemesterNew"_s, u"/semesterNew"_s, InsideShell, u"SemesterNewWidget"_s, {}},
        {u"MensaMenu2"_s, u"/mensaMenu2"_s, InsideShell, u"MensaMenu2Widget"_s, {}},
        {u"ParentalCode"_s, u"/parentalCode"_s, Alone, u"ParentalCodeWidget"_s, {}},
        {u"Settings2"_s, u"/settings2"_s, Tab, u"Settings2Widget"_s, {}},
        {u"Exams2"_s,
         u"/exams2"_s,
         InsideShell,
         u"Exams2Widget"_s,
         {json(u"course"_s), wholeNumber(u"periodId"_s), flag(u"isSemester"_s)}},
        {u"ParentalControlEdit"_s,
         u"/parentalControlEdit"_s,
         InsideShell,
         u"ParentalControlEditWidget"_s,
         {}},
        {u"MensaLogin"_s, u"/mensaLogin"_s, Alone, u"MensaLoginWidget"_s, {}},
        {u"MensaMenu2OnlyMensa"_s,
         u"/mensaMenu2OnlyMensa"_s,
         Alone,
         u"MensaMenu2OnlyMensaWidget"_s,
         {{u"school"_s, ParamType::String, nullptr}}},
        {u"GradesCopy"_s, u"/gradesCopy"_s, Alone, u"GradesCopyWidget"_s, {}},
        {u"Exams2Copy"_s,
         u"/exams2copy"_s,
         InsideShell,
         u"Exams2CopyWidget"_s,
         {json(u"course"_s), wholeNumber(u"periodId"_s)}},
        {u"gradePageInspo"_s, u"/gradePageInspo"_s, Alone, u"GradePageInspoWidget"_s, {}},
        {u"SemesterNew2"_s, u"/semesterNew2"_s, Alone, u"SemesterNew2Widget"_s, {}},
        {u"EditSemester"_s, u"/editSemester"_s, Alone, u"EditSemesterWidget"_s, {json(u"semester"_s)}},
        {u"zelvo-gpt"_s, u"/zelvoGpt"_s, Tab, u"ZelvoGptWidget"_s, {}},
    };
    return routes;
}

// The returned pointer points into the static list, so callers must not free it; null means no
// route has that name.
const VTRoute *findRouteByName(QStringView name) {
    for (const VTRoute &route : routeTable())
        if (route.name == name)
            return &route;
    return nullptr;
}

// Matches the path alone, without a query; resolveLocation passes only url.path().
const VTRoute *findRouteByPath(QStringView path) {
    for (const VTRoute &route : routeTable())
        if (route.path == path)
            return &route;
    return nullptr;
}

// Each entry is the name of a route whose display is Tab in the table, listed in an order that
// differs from the table's.
const QStringList &shellTabNames() {
    static const QStringList names{u"HomePage"_s, u"Grades"_s, u"Absences"_s, u"zelvo-gpt"_s, u"Settings2"_s};
    return names;
}

/*
 * Derives what one course row shows from a course record and performs the navigation a row tap
 * triggers. courseRowLook reads every shown field once, so the list can compare looks instead of
 * records. pushCourseExams serialises the course and the optional target values into route
 * parameters for "Exams2".
 */
#include "pages/grades/course_component/course_row.h"

#include "pages/shared/record_fields.h"
#include "vantor/nav/serialize_param.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb plusPointsBoxSet = 0x4C02FFF4;
constexpr QRgb plusPointsBoxUnset = 0x4CCE035F;
constexpr QRgb countingBackground = 0xFF262D34;
constexpr QRgb otherBackground = 0xFF1A1F24;

} // namespace

CourseRowLook courseRowLook(const Json &course) {
    // Read once because it drives both the box colour and the text colour.
    const bool plusPositive = presenceFlag(course, {"info", "isPlusPointsPositive"});
    return {
        .name = figureText(course, {"courseName"}),
        .averageCounter = figureText(course, {"info", "averageCounter"}),
        .weight = figureText(course, {"info", "weight"}),
        .plusPoints = figureText(course, {"info", "plusPoints"}),
        .plusPointsBox = plusPositive ? plusPointsBoxSet : plusPointsBoxUnset,
        .plusPointsColor = presenceColor(plusPositive),
        .average = figureTextOrDashes(course, {"info", "average"}),
        .background = recordFlag(course, {"courseCounts"}) ? countingBackground : otherBackground,
        .withoutAverage = recordFlag(course, {"info", "isNoCourseAvg"}),
    };
}

void pushCourseExams(const AppContext &context, const Json &course, const CourseRowTarget &target) {
    context.analytics->logFirebaseEvent(u"COURSE_COMPONENT_listContainer_ON_TAP"_s);
    context.analytics->logFirebaseEvent(u"listContainer_navigate_to"_s);
    QMap<QString, QString> parameters;
    // A value that serializeParam cannot turn into text is left out of the parameters rather than
    // sent empty.
    const auto add = [&parameters](const QString &name, std::optional<ParamValue> value, ParamType kind) {
        if (const auto text = serializeParam(value, kind))
            parameters.insert(name, *text);
    };
    add(u"course"_s, ParamValue(std::in_place_type<Json>, course), ParamType::JSON);
    if (target.periodId)
        add(u"periodId"_s, ParamValue(*target.periodId), ParamType::Int);
    if (target.isSemester)
        add(u"isSemester"_s, ParamValue(*target.isSemester), ParamType::Bool);
    // Without a router the tap is still logged but leads nowhere.
    if (context.router)
        context.router->pushNamed(u"Exams2"_s, parameters);
}

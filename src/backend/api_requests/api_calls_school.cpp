/*
 * Builds the requests for timetable, grades, semesters, courses, exams, absences, news, menu and
 * details, and reads their answers. The reads a parent may make take their scheme from the caller,
 * while edits and the semester read always use Bearer. Edits go as JSON POST bodies built from the
 * member helpers. Reads go as GETs with any parameters in the query.
 */
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

QCoro::Task<ApiCallResponse> GetTimetableCall::call(const BackendEndpoint &backend, const QString &access,
                                                    const QString &scheme, OptionalNumber forward,
                                                    OptionalNumber backward, OptionalNumber timestamp) {
    // A none forward or backward travels as JSON null, but a missing timestamp becomes 1. Example:
    // forward 2, backward none and no timestamp give forward 2, backward null, the build's version
    // and timestamp 1.
    const Json query{{"forward", numberMember(forward)},
                     {"backward", numberMember(backward)},
                     {"version", BuildConfig::versionText},
                     {"timestamp", timestamp.value_or(1)}};
    return getCall(backend, u"getTimetable"_s, u"/api/timetable"_s, schemeAuthorization(scheme, access),
                   query);
}

std::optional<Json> GetTimetableCall::timetable(const std::optional<Json> &body) {
    // The whole of $.data is returned in whatever shape the server sends.
    return readField(body, "$.data");
}

QCoro::Task<ApiCallResponse> GetGradesCall::call(const BackendEndpoint &backend, const QString &access,
                                                 const QString &scheme) {
    // No parameters are sent, so getCall's defaults apply: an empty query and no cache.
    return getCall(backend, u"getGrades"_s, u"/api/grades"_s, schemeAuthorization(scheme, access));
}

QCoro::Task<ApiCallResponse> GetSemesterCall::call(const BackendEndpoint &backend, const QString &access) {
    // Bearer is used regardless of parental mode.
    return getCall(backend, u"getSemester"_s, u"/api/grades/semester"_s, bearerAuthorization(access));
}

std::optional<Json> GetSemesterCall::semester(const std::optional<Json> &body) {
    return readField(body, "$.semesters");
}

QCoro::Task<ApiCallResponse> EditSemesterCall::call(const BackendEndpoint &backend, const QString &access,
                                                    OptionalFlag isFullYear, const OptionalText &semester1,
                                                    const OptionalText &semester2,
                                                    const OptionalText &fullYearName,
                                                    const OptionalText &type,
                                                    const std::optional<Json> &courseWeights) {
    // A courseWeights value that is none or not an array goes as [].
    const Json body{{"isFullYear", flagMember(isFullYear)},
                    {"semester1", textMember(semester1)},
                    {"semester2", textMember(semester2)},
                    {"fullYearName", textMember(fullYearName)},
                    {"type", textMember(type)},
                    {"courseWeights", listMember(courseWeights)}};
    return postJsonCall(backend, u"editSemester"_s, u"/api/semester/edit"_s, bearerAuthorization(access),
                        body);
}

QCoro::Task<ApiCallResponse> EditCourseCall::call(const BackendEndpoint &backend, const QString &access,
                                                  const OptionalText &courseName, OptionalNumber courseId,
                                                  OptionalNumber periodId, const OptionalText &weight,
                                                  OptionalFlag courseCounts,
                                                  const OptionalText &courseShort) {
    // Example: courseId 7, periodId none and courseCounts false give courseId 7, periodId null and
    // courseCounts false. A none courseName gives the text "null".
    const Json body{{"courseName", textMember(courseName)},     {"courseId", numberMember(courseId)},
                    {"periodId", numberMember(periodId)},       {"weight", textMember(weight)},
                    {"courseCounts", flagMember(courseCounts)}, {"courseShort", textMember(courseShort)}};
    return postJsonCall(backend, u"editCourse"_s, u"/api/course/edit"_s, bearerAuthorization(access), body);
}

QCoro::Task<ApiCallResponse> AddExamCall::call(const BackendEndpoint &backend, const QString &access,
                                               const OptionalText &title, OptionalNumber courseId,
                                               const OptionalText &value, const OptionalText &weight,
                                               OptionalFlag isStroked, const OptionalText &notes,
                                               const OptionalText &date) {
    // Keyed by courseId. isStroked goes as a boolean or null, and every other member except
    // courseId goes as text.
    const Json body{
        {"title", textMember(title)},   {"courseId", numberMember(courseId)}, {"value", textMember(value)},
        {"weight", textMember(weight)}, {"isStroked", flagMember(isStroked)}, {"notes", textMember(notes)},
        {"date", textMember(date)}};
    return postJsonCall(backend, u"addExam"_s, u"/api/exam"_s, bearerAuthorization(access), body);
}

QCoro::Task<ApiCallResponse> EditExamCall::call(const BackendEndpoint &backend, const QString &access,
                                                const OptionalText &title, OptionalNumber id,
                                                const OptionalText &value, const OptionalText &weight,
                                                OptionalFlag isStroked, const OptionalText &notes,
                                                const OptionalText &date) {
    // Differs from AddExamCall only in the "id" key and the path.
    const Json body{{"title", textMember(title)},
                    {"id", numberMember(id)},
                    {"value", textMember(value)},
                    {"weight", textMember(weight)},
                    {"isStroked", flagMember(isStroked)},
                    {"notes", textMember(notes)},
                    {"date", textMember(date)}};
    return postJsonCall(backend, u"editExam"_s, u"/api/exam/edit"_s, bearerAuthorization(access), body);
}

QCoro::Task<ApiCallResponse> DeleteExamCall::call(const BackendEndpoint &backend, const QString &access,
                                                  OptionalNumber id) {
    // A none id is sent as {"id": null}.
    return postJsonCall(backend, u"deleteExam"_s, u"/api/exam/delete"_s, bearerAuthorization(access),
                        Json{{"id", numberMember(id)}});
}

QCoro::Task<ApiCallResponse> GetAbsencesCall::call(const BackendEndpoint &backend, const QString &access,
                                                   const QString &scheme) {
    return getCall(backend, u"getAbsences"_s, u"/api/absences"_s, schemeAuthorization(scheme, access));
}

std::optional<Json> GetAbsencesCall::absences(const std::optional<Json> &body) {
    // Goes through readList, so a lone absence object becomes a one-item list.
    return readList(body, "$.data.absences");
}

std::optional<Json> GetAbsencesCall::other(const std::optional<Json> &body) {
    // Goes through readField, so the value is left as it is.
    return readField(body, "$.data.other");
}

std::optional<Json> GetAbsencesCall::absenceInfo(const std::optional<Json> &body) {
    // $.info is read at the top level, outside data.
    return readField(body, "$.info");
}

QCoro::Task<ApiCallResponse> GetNewsCall::call(const BackendEndpoint &backend, const QString &access,
                                               const QString &scheme) {
    return getCall(backend, u"getNews"_s, u"/api/news"_s, schemeAuthorization(scheme, access));
}

std::optional<Json> GetNewsCall::news(const std::optional<Json> &body) {
    // Goes through readList, so a lone news item becomes a one-element list.
    return readList(body, "$.data");
}

QCoro::Task<ApiCallResponse> GetMensaWeeklyCall::call(const BackendEndpoint &backend, const QString &access,
                                                      const QString &scheme) {
    return getCall(backend, u"getMensaWeekly"_s, u"/api/mensa"_s, schemeAuthorization(scheme, access));
}

QCoro::Task<ApiCallResponse> GetMensaWeeklyNoAuthCall::call(const BackendEndpoint &backend,
                                                            const OptionalText &school) {
    // The only school read that sends no token. The school goes in the query, and a missing one
    // goes as "null".
    return getCall(backend, u"getMensaWeeklyNoAuth"_s, u"/api/mensa/noAuth"_s, noAuthorization(),
                   Json{{"school", textMember(school)}});
}

QCoro::Task<ApiCallResponse> GetDetailsCall::call(const BackendEndpoint &backend, const QString &access,
                                                  const OptionalText &scheme) {
    // A none scheme falls back to Bearer.
    return getCall(backend, u"getDetails"_s, u"/api/details"_s,
                   schemeAuthorization(scheme.value_or(u"Bearer"_s), access));
}

std::optional<Json> GetDetailsCall::details(const std::optional<Json> &body) {
    // $.data[0] only, so an empty or missing data list reads as none.
    return readField(body, "$.data[0]");
}

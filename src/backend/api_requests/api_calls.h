/*
 * Declares the static request and reader functions of each backend operation, grouped into
 * sign-in, school data and settings. Each call takes a BackendEndpoint and returns the task of one
 * request. Readers take the optional answer body of that response. Sign-in answers are read
 * through LoginCall::refresh and RefreshTokenCall::access. The later calls take the access token,
 * and those with a scheme parameter accept the "Custom" or "Bearer" given by tokenScheme.
 */
#pragma once

#include "backend/api_requests/api_call_support.h"

#include <QStringList>

// One class per backend operation. Each call builds the address, headers, query and JSON body and
// hands them to ApiManager; callers judge the status themselves. Getters read fixed paths of an
// answer body; an absent body reads as nothing.

// --- Sign-in and session -------------------------------------------------------------------------

struct LoginCall {
    // POSTs the school, username and password to /api/token without authorization. A none value
    // goes as the text "null".
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &school,
                                             const OptionalText &username, const OptionalText &password);
    // The token at $.refresh of the login answer; none when it is absent or null.
    static std::optional<Json> refresh(const std::optional<Json> &body);
};

struct RefreshTokenCall {
    // POSTs the refresh token to /api/token/refresh in the body, with no Authorization header.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &refresh);
    // Also reads the sign-in answer's access token.
    static std::optional<Json> access(const std::optional<Json> &body);
};

struct LogoutCall {
    // Sends the device token and both session tokens in the body rather than as a header.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &fcmToken,
                                             const OptionalText &access, const OptionalText &refresh);
};

struct VerifyEmailCall {
    // POSTs the address to /api/verifyEmail without authorization.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &email);
};

struct ParentLoginCall {
    // Parent sign-in by school, email and code, posted to /api/parent/login.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &school,
                                             const OptionalText &email, const OptionalText &code);
};

struct FetchSchoolsCall {
    // The only cached operation: after the first good answer the list comes from the cache.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend);
    // The school names at $.schools[:].name. Entries that are not strings are skipped, and an
    // empty result reads as none.
    static std::optional<QStringList> schoolsName(const std::optional<Json> &body);
};

struct SendFCMTokenCall {
    // Registers the device id under Bearer authorization. isAndroid is always sent as false.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &deviceId);
};

struct UpdateCheckCall {
    // GETs /api/update/check with the build's version text in the query.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend);
    // Only a real boolean counts. A missing value or any other kind reads as none.
    static OptionalFlag isUpdateSoon(const std::optional<Json> &body);
    static OptionalFlag isUpdateRequired(const std::optional<Json> &body);
};

// --- Timetable, grades and exams -----------------------------------------------------------------

struct GetTimetableCall {
    // A timestamp of none asks for the week given by the counters (sent as 1).
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const QString &scheme, OptionalNumber forward,
                                             OptionalNumber backward,
                                             OptionalNumber timestamp = std::nullopt);
    // Also reads the grades answer's course list.
    static std::optional<Json> timetable(const std::optional<Json> &body);
};

struct GetGradesCall {
    // GETs /api/grades. The scheme selects between a parent's token and a student's token.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const QString &scheme);
};

struct GetSemesterCall {
    // Always sent as Bearer, unlike the timetable, grade and absence reads.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access);
    // The value at $.semesters, as found.
    static std::optional<Json> semester(const std::optional<Json> &body);
};

struct EditSemesterCall {
    // Nones in the body go as follows: the flag as JSON null, the texts as "null" and the weights
    // as [].
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             OptionalFlag isFullYear, const OptionalText &semester1,
                                             const OptionalText &semester2, const OptionalText &fullYearName,
                                             const OptionalText &type,
                                             const std::optional<Json> &courseWeights);
};

struct EditCourseCall {
    // courseCounts goes as a boolean, while weight goes as text.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &courseName, OptionalNumber courseId,
                                             OptionalNumber periodId, const OptionalText &weight,
                                             OptionalFlag courseCounts, const OptionalText &courseShort);
};

// "date" as the edit request sends it: the picked day's text, the text null without one.
struct AddExamCall {
    // Adds an exam to the course courseId. Value and weight are sent as text.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &title, OptionalNumber courseId,
                                             const OptionalText &value, const OptionalText &weight,
                                             OptionalFlag isStroked, const OptionalText &notes,
                                             const OptionalText &date);
};

struct EditExamCall {
    // The same body as AddExamCall, but keyed by the exam's own id and posted to /api/exam/edit.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &title, OptionalNumber id,
                                             const OptionalText &value, const OptionalText &weight,
                                             OptionalFlag isStroked, const OptionalText &notes,
                                             const OptionalText &date);
};

struct DeleteExamCall {
    // Posts only the id. A none id is sent as JSON null.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             OptionalNumber id);
};

// --- Absences, news, cafeteria and details -------------------------------------------------------

struct GetAbsencesCall {
    // GETs /api/absences under the given scheme.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const QString &scheme);
    // The value at $.data.absences. A single entry comes back as a one-item list.
    static std::optional<Json> absences(const std::optional<Json> &body);
    // The value at $.data.other, as found.
    static std::optional<Json> other(const std::optional<Json> &body);
    // Also reads the grades answer's summary.
    static std::optional<Json> absenceInfo(const std::optional<Json> &body);
};

struct GetNewsCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const QString &scheme);
    // The value at $.data as a list.
    static std::optional<Json> news(const std::optional<Json> &body);
};

struct GetMensaWeeklyCall {
    // The menu read with a token. GetMensaWeeklyNoAuthCall reads it by school name without one.
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const QString &scheme);
};

struct GetMensaWeeklyNoAuthCall {
    // The school goes in the query. A none school goes as "null".
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const OptionalText &school);
};

struct GetDetailsCall {
    // Without a scheme the call uses "Bearer".
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &scheme = std::nullopt);
    // Only the first element of $.data.
    static std::optional<Json> details(const std::optional<Json> &body);
};

// --- Settings, parental access and feedback ------------------------------------------------------

struct GetNotificationStatusCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access);
    static OptionalFlag timetableStatus(const std::optional<Json> &body);
    static OptionalFlag gradeStatus(const std::optional<Json> &body);
};

struct ManageNotificationsCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             OptionalFlag timetableNotifications,
                                             OptionalFlag gradeNotifications);
};

struct NotificationCustomisationCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const std::optional<Json> &settings);
};

struct GetParentAccountCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access);
};

struct GetParentCodeCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &name, OptionalFlag timetable,
                                             OptionalFlag grades, OptionalFlag absences);
};

struct FeatureCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &description);
};

struct BugCall {
    static QCoro::Task<ApiCallResponse> call(const BackendEndpoint &backend, const QString &access,
                                             const OptionalText &description);
};

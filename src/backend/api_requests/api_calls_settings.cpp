/*
 * Builds the settings-related backend calls: reading and changing notification switches, sending
 * notification customisation, fetching or creating a parent code, and filing feature requests and
 * bug reports. Each call method hands a call name, a path and a bearer authorization built from
 * the access token to getCall or postJsonCall, together with the backend endpoint. The POST calls
 * first assemble a JSON body from their optional arguments through the flagMember, flagTextMember,
 * textMember and listMember helpers. The two status readers take an already decoded answer body
 * and read one flag each, so they run after the GET call's answer has arrived.
 */
#include "backend/api_requests/api_calls.h"

using namespace Qt::StringLiterals;

QCoro::Task<ApiCallResponse> GetNotificationStatusCall::call(const BackendEndpoint &backend,
                                                             const QString &access) {
    return getCall(backend, u"getNotificationStatus"_s, u"/api/notifications/status"_s,
                   bearerAuthorization(access));
}

// Takes the decoded body of a getNotificationStatus answer and reads its top-level timetable
// member through readFlag; gradeStatus reads the grades member of the same body.
OptionalFlag GetNotificationStatusCall::timetableStatus(const std::optional<Json> &body) {
    return readFlag(body, "$.timetable");
}

OptionalFlag GetNotificationStatusCall::gradeStatus(const std::optional<Json> &body) {
    return readFlag(body, "$.grades");
}

QCoro::Task<ApiCallResponse> ManageNotificationsCall::call(const BackendEndpoint &backend,
                                                           const QString &access,
                                                           OptionalFlag timetableNotifications,
                                                           OptionalFlag gradeNotifications) {
    // Both switches are always present as members, each converted by flagMember, so the body has
    // the same two keys whether or not a flag was given.
    const Json body{{"timetableNotifications", flagMember(timetableNotifications)},
                    {"gradeNotifications", flagMember(gradeNotifications)}};
    return postJsonCall(backend, u"manageNotifications"_s, u"/api/notifications"_s,
                        bearerAuthorization(access), body);
}

QCoro::Task<ApiCallResponse> NotificationCustomisationCall::call(const BackendEndpoint &backend,
                                                                 const QString &access,
                                                                 const std::optional<Json> &settings) {
    // The optional settings go through listMember and travel under a single settings member, not
    // as top-level members of the body.
    return postJsonCall(backend, u"notificationCustomisation"_s, u"/api/notifications/manage"_s,
                        bearerAuthorization(access), Json{{"settings", listMember(settings)}});
}

QCoro::Task<ApiCallResponse> GetParentAccountCall::call(const BackendEndpoint &backend,
                                                        const QString &access) {
    // Shares its path with GetParentCodeCall below; the two differ only in method, this one being
    // a GET with no body.
    return getCall(backend, u"getParentAccount"_s, u"/api/parent/code"_s, bearerAuthorization(access));
}

QCoro::Task<ApiCallResponse> GetParentCodeCall::call(const BackendEndpoint &backend, const QString &access,
                                                     const OptionalText &name, OptionalFlag timetable,
                                                     OptionalFlag grades, OptionalFlag absences) {
    // The name goes through textMember, while the three permission flags use flagTextMember rather
    // than the flagMember used for the notification switches, so they travel in the form that
    // helper writes.
    const Json body{{"name", textMember(name)},
                    {"timetable", flagTextMember(timetable)},
                    {"grades", flagTextMember(grades)},
                    {"absences", flagTextMember(absences)}};
    return postJsonCall(backend, u"getParentCode"_s, u"/api/parent/code"_s, bearerAuthorization(access),
                        body);
}

QCoro::Task<ApiCallResponse> FeatureCall::call(const BackendEndpoint &backend, const QString &access,
                                               const OptionalText &description) {
    // Feature requests and bug reports send the same one-member body shape; only the call name and
    // the path differ.
    return postJsonCall(backend, u"feature"_s, u"/api/feature"_s, bearerAuthorization(access),
                        Json{{"description", textMember(description)}});
}

QCoro::Task<ApiCallResponse> BugCall::call(const BackendEndpoint &backend, const QString &access,
                                           const OptionalText &description) {
    return postJsonCall(backend, u"bug"_s, u"/api/bugs"_s, bearerAuthorization(access),
                        Json{{"description", textMember(description)}});
}

#pragma once

#include "shell/page_model.h"

// The first full load after a sign-in: timetable, grades, absences, details and, for a student,
// the semesters and the device token, one after the other into the state store; then the home
// route. A failed answer, or one that does not fit its step, is passed over and stores nothing;
// once a request gets no answer at all the rest are passed over too. The load always ends on the
// home route.
class FullfetchPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FullfetchPageModel(QObject *parent = nullptr);

    bool isParentalLogin() const { return m_isParentalLogin; }
    void setIsParentalLogin(bool isParentalLogin) { m_isParentalLogin = isParentalLogin; }

    // Once per page, after the first frame.
    QCoro::Task<> load();
    Q_INVOKABLE void startLoad();

    const std::optional<ApiCallResponse> &timetableResult() const { return m_timetableResult; }
    const std::optional<ApiCallResponse> &gradesResult() const { return m_gradesResult; }
    const std::optional<ApiCallResponse> &absencesResult() const { return m_absencesResult; }
    const std::optional<ApiCallResponse> &detailsResult() const { return m_detailsResult; }
    const std::optional<ApiCallResponse> &semesterResult() const { return m_semesterResult; }
    const std::optional<QString> &deviceToken() const { return m_deviceToken; }

private:
    void readParentalLogin();

    bool m_isParentalLogin = false;
    bool m_loadStarted = false;
    std::optional<ApiCallResponse> m_timetableResult;
    std::optional<ApiCallResponse> m_gradesResult;
    std::optional<ApiCallResponse> m_absencesResult;
    std::optional<ApiCallResponse> m_detailsResult;
    std::optional<ApiCallResponse> m_semesterResult;
    std::optional<QString> m_deviceToken;
};

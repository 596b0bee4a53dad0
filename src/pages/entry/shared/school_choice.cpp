/*
 * Loads the school list for the dropdown and keeps the chosen school in step with the controller
 * that the dropdown writes into.
 */
#include "pages/entry/shared/school_choice.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSchools, "tafelo.entry.schools")

QCoro::Task<> SchoolChoice::build(const AppContext &context) {
    // A build that comes while a request is under way does nothing, so overlapping rebuilds send
    // only one request.
    if (m_asking)
        co_return;
    m_asking = true;
    QPointer<SchoolChoice> self(this);
    const ApiCallResponse answer = co_await FetchSchoolsCall::call(context.backend);
    if (!self)
        co_return;
    m_asking = false;
    takeAnswer(answer, context.appState ? context.appState->previousSchool() : QString());
}

void SchoolChoice::takeAnswer(const ApiCallResponse &answer, const QString &previousSchool) {
    m_loaded = true;
    // A body without a readable list gives an empty option list, and the choice still counts as
    // loaded.
    m_options = FetchSchoolsCall::schoolsName(answer.decodedBody).value_or(QStringList());
    qCDebug(lcSchools) << "school list in:" << m_options.size() << "schools";
    if (!m_controller) {
        // A school chosen before the first answer wins over the stored previous school.
        if (!m_schoolValue)
            m_schoolValue = previousSchool;
        m_controller = new ChoiceFieldController(m_schoolValue, this);
        // The dropdown writes its choice into the controller.
        connect(m_controller, &ChoiceFieldController::changed, this, [this] {
            if (m_controller->value())
                choose(*m_controller->value());
        });
    }
    emit changed();
}

void SchoolChoice::choose(const QString &school) {
    // An equal value returns early, which also ends the round trip between setValue and the
    // controller's changed signal.
    if (m_schoolValue == school)
        return;
    m_schoolValue = school;
    if (m_controller)
        m_controller->setValue(school);
    emit changed();
}

/*
 * Backs one row of the compatibility dialog: it holds a course pair, the switch and the weight
 * text, and on each report it rebuilds the pair's record with createFullYearDict and passes that
 * record to the owner's callback. Taps and the switch report at once, while keystrokes only
 * restart a single-shot timer; reportTyped runs when that timer times out, on Enter, or when the
 * owner flushes it.
 */
#include "full_year_course_edit_model.h"

#include "custom_code/functions/grade_functions.h"
#include "pages/shared/record_fields.h"
#include "vantor/input_filter.h"

using namespace Qt::StringLiterals;

FullYearCourseEditModel::FullYearCourseEditModel(Json course1, Json course2, OnChange onChange,
                                                 QObject *parent)
    : PageModel(u"FullYearCourseEditWidget"_s, QString(), parent)
    , m_course1(std::move(course1))
    , m_course2(std::move(course2))
    , m_onChange(std::move(onChange)) {
    // The switch starts from the first course's flag, and the weight field starts with the second
    // course's weight.
    m_courseCounts = recordFlag(m_course1, {"courseCounts"});
    m_weightText = course2Weight();
    // The timer is single-shot and each keystroke restarts it, so with 2000 ms, keys at 0, 500 and
    // 1200 ms give one report at 3200 ms.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(typingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &FullYearCourseEditModel::reportTyped);
}

QString FullYearCourseEditModel::courseName() const {
    return figureText(m_course1, {"name"});
}

QString FullYearCourseEditModel::course1Weight() const {
    return figureText(m_course1, {"weight"});
}

QString FullYearCourseEditModel::course2Weight() const {
    return figureText(m_course2, {"weight"});
}

void FullYearCourseEditModel::reportInitialPair() {
    log(u"FULL_YEAR_COURSE_EDIT_FullYearCourseEdit"_s);
    log(u"FullYearCourseEdit_update_component_stat"_s);
    // The first element of findDifferentFields' result decides m_sameWeights, which hides the
    // weight buttons when it is true.
    m_sameWeights = findDifferentFields(m_course1, m_course2).value(0);
    emit changed();
    report(u"FullYearCourseEdit_action_block"_s, u"FullYearCourseEdit_execute_callback"_s);
    emit changed();
}

void FullYearCourseEditModel::moveSwitch(bool on) {
    m_courseCounts = on;
    emit changed();
    log(u"FULL_YEAR_COURSE_EDIT_Switch_0qi9ov4z_ON"_s);
    report(u"Switch_action_block"_s, u"Switch_execute_callback"_s);
}

void FullYearCourseEditModel::takeCourse1Weight() {
    takeWeight(u"FULL_YEAR_COURSE_EDIT_0_5X_BTN_ON_TAP"_s, course1Weight());
}

void FullYearCourseEditModel::takeCourse2Weight() {
    takeWeight(u"FULL_YEAR_COURSE_EDIT_1_0X_BTN_ON_TAP"_s, course2Weight());
}

void FullYearCourseEditModel::takeWeight(const QString &tapEvent, const QString &weight) {
    log(tapEvent);
    log(u"Button_set_form_field"_s);
    // Set as shown on the button, unfiltered.
    m_weightText = weight;
    emit changed();
    report(u"Button_action_block"_s, u"Button_execute_callback"_s);
}

void FullYearCourseEditModel::editWeight(const QString &typed) {
    m_weightText = InputFilter::decimalNumber(InputFilter::Refusal::EmptiesField).filter(m_weightText, typed);
    emit changed();
    m_typingPause.start();
}

void FullYearCourseEditModel::submitWeight() {
    // A pending typing report still follows when its pause is over.
    reportTyped();
}

void FullYearCourseEditModel::flushPendingReport() {
    // With the timer idle nothing is held back; stopping it before reporting keeps it from firing
    // a second report later.
    if (!m_typingPause.isActive())
        return;
    m_typingPause.stop();
    reportTyped();
}

void FullYearCourseEditModel::reportTyped() {
    log(u"FULL_YEAR_COURSE_EDIT_TextField_ybgblfd7"_s);
    report(u"TextField_action_block"_s, u"TextField_execute_callback"_s);
}

void FullYearCourseEditModel::updateSemesterDict() {
    log(u"updateSemesterDict_update_component_stat"_s);
    // The record is rebuilt from the current state on every report, so it carries the latest
    // switch and weight text.
    m_semesterDict = createFullYearDict(m_course1, Json(m_courseCounts), m_weightText, m_course2);
}

void FullYearCourseEditModel::report(const QString &actionEvent, const QString &callbackEvent) {
    log(actionEvent);
    updateSemesterDict();
    log(callbackEvent);
    if (m_onChange)
        m_onChange(m_semesterDict);
}

/*
 * Holds the grade calculator sheet's state: the three course figures set by setFigures, the two
 * typed fields and the last result. Typing only filters the fields. The calculate button, the
 * presets and submitting either field each log their events and then run calculate, which hands
 * all five values to gradeCalulator and stores its answer. resultText, hintVisible and hintColor
 * are derived from that answer and from whether a calculation has run yet.
 */
#include "grade_calculator_model.h"

#include "custom_code/functions/grade_functions.h"
#include "vantor/input_filter.h"
#include "vantor/nav/vt_router.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One preset button: its label, which also becomes the desired average when tapped, the event it
// logs, and its two colors.
struct Preset {
    const char *text;
    const char *event;
    QRgb color;
    QRgb fill;
};

// The order here is the index presetTapped receives and the order in which presets() lists them.
constexpr std::array<Preset, 5> presetButtons{{
    {"3.25", "GRADE_CALCULATOR_COMP_3_25_BTN_ON_TAP", 0xFFCE035F, 0x4CCE035F},
    {"3.75", "GRADE_CALCULATOR_COMP_3_75_BTN_ON_TAP", 0xFFC96F46, 0x4C8B4513},
    {"4.25", "GRADE_CALCULATOR_COMP_4_25_BTN_ON_TAP", 0xFF02FFF4, 0x4C02FFF4},
    {"4.75", "GRADE_CALCULATOR_COMP_4_75_BTN_ON_TAP", 0xFF02FFF4, 0x4C02FFF4},
    {"5.25", "GRADE_CALCULATOR_COMP_5_25_BTN_ON_TAP", 0xFF02FFF4, 0x4C02FFF4},
}};

} // namespace

GradeCalculatorModel::GradeCalculatorModel(QObject *parent)
    : PageModel(u"GradeCalculatorWidget"_s, QString(), parent) {}

// One changed signal covers all three figures.
void GradeCalculatorModel::setFigures(double average, double averageCounter, double weightAverage) {
    m_average = average;
    m_averageCounter = averageCounter;
    m_weightAverage = weightAverage;
    emit changed();
}

void GradeCalculatorModel::setDesiredAverage(const QString &text) {
    // The old text is passed so the filter can keep it when it refuses the new text; changed is
    // emitted either way.
    m_desiredAverage = InputFilter::decimalNumber().filter(m_desiredAverage, text);
    emit changed();
}

void GradeCalculatorModel::setNextWeight(const QString &text) {
    // Filtered like the desired average; the field starts at "1.0".
    m_nextWeight = InputFilter::decimalNumber().filter(m_nextWeight, text);
    emit changed();
}

QString GradeCalculatorModel::resultText() const {
    // An unset result (before any calculation) and an empty one both read as "--".
    return m_result && !m_result->isEmpty() ? *m_result : u"--"_s;
}

bool GradeCalculatorModel::hintVisible() const {
    // Shows exactly when resultText is "--": before the first calculation, and after one that gave
    // no result or an empty one.
    return resultText() == u"--"_s;
}

QColor GradeCalculatorModel::hintColor() const {
    // One color before the first calculation and another once calculate has run, even when that
    // run gave no result.
    return QColor::fromRgba(m_isFirstRun ? 0xFF95A1AC : 0xFFC96F46);
}

QVariantList GradeCalculatorModel::presets() const {
    QVariantList list;
    // Fresh maps are built from the fixed table on each call; the property is CONSTANT, so QML
    // need not read it again.
    for (const Preset &preset : presetButtons)
        list.append(QVariantMap{{u"text"_s, QString::fromLatin1(preset.text)},
                                {u"color"_s, QColor::fromRgba(preset.color)},
                                {u"fill"_s, QColor::fromRgba(preset.fill)}});
    return list;
}

void GradeCalculatorModel::calculate() {
    log(u"calculate_update_component_state"_s);
    // The fields go in as typed text, filtered but not converted, and the figures as numbers;
    // whatever comes back, including none, replaces the previous result.
    m_result = gradeCalulator(m_desiredAverage, m_nextWeight, m_average, m_weightAverage, m_averageCounter);
    // Cleared after the first run and never set again; this switches hintColor.
    m_isFirstRun = false;
    emit changed();
}

// Each trigger logs its own control event and the action-block event before calculating, so
// analytics sees which control asked.
void GradeCalculatorModel::calculateTapped() {
    log(u"GRADE_CALCULATOR_COMP_RECHNEN_BTN_ON_TAP"_s);
    log(u"Button_action_block"_s);
    calculate();
}

void GradeCalculatorModel::presetTapped(int index) {
    // Indexes outside the table, such as -1 or 5, do nothing and log nothing.
    if (index < 0 || index >= int(presetButtons.size()))
        return;
    const Preset &preset = presetButtons.at(index);
    log(QString::fromLatin1(preset.event));
    log(u"Button_set_form_field"_s);
    // Set directly, bypassing the number filter, with no changed signal of its own; calculate
    // emits one for both. Index 1, for example, sets "3.75" and calculates with it.
    m_desiredAverage = QString::fromLatin1(preset.text);
    log(u"Button_action_block"_s);
    calculate();
}

// Submitting either field calculates with the current values; only the logged event names tell the
// two fields apart.
void GradeCalculatorModel::desiredSubmitted() {
    log(u"GRADE_CALCULATOR_TextField_eujk2ykt_ON_T"_s);
    log(u"TextField_action_block"_s);
    calculate();
}

void GradeCalculatorModel::weightSubmitted() {
    log(u"GRADE_CALCULATOR_TextField_k17rvob6_ON_T"_s);
    log(u"TextField_action_block"_s);
    calculate();
}

void GradeCalculatorModel::close(int entryId) {
    log(u"GRADE_CALCULATOR_SCHLIESSEN_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    // The sheet hands in the router entry id to close; this model keeps none of its own.
    context().router->closeEntry(entryId);
}

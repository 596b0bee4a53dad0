/*
 * Backs the detail card of one absence. The page hands in the record as JSON text, which is parsed
 * once and then read by every text, colour and button getter. All properties share the viewChanged
 * signal, so any change makes them all reread. The excuse button opens the excuse sheet through
 * the router and reports its progress as a PendingAction.
 */
#include "absence_component_model.h"

#include "absence_looks.h"
#include "pages/pages.h"
#include "pages/shared/record_fields.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

AbsenceComponentModel::AbsenceComponentModel(QObject *parent)
    : PageModel(u"AbsenceComponentWidget"_s, QString(), parent) {}

// Unchanged text emits nothing. Text that fails to parse replaces the record with a default Json
// and does not keep the old record.
void AbsenceComponentModel::setAbsence(const QString &text) {
    if (text == m_absenceText)
        return;
    m_absenceText = text;
    m_absence = parseJson(text.toUtf8()).value_or(Json());
    emit viewChanged();
}

void AbsenceComponentModel::setHideButton(bool hide) {
    if (hide == m_hideButton)
        return;
    m_hideButton = hide;
    emit viewChanged();
}

QString AbsenceComponentModel::course() const {
    return figureText(m_absence, {"Kurs_Anlass"});
}

QString AbsenceComponentModel::teacher() const {
    return figureText(m_absence, {"Lehrperson"});
}

QString AbsenceComponentModel::status() const {
    return figureText(m_absence, {"Status"});
}

QString AbsenceComponentModel::date() const {
    return figureText(m_absence, {"Datum"});
}

QString AbsenceComponentModel::time() const {
    return figureText(m_absence, {"Zeit_Anzahl_Lekt"});
}

QColor AbsenceComponentModel::pillTextColor() const {
    return detailCardPill(m_absence).text;
}

QColor AbsenceComponentModel::pillColor() const {
    return detailCardPill(m_absence).background;
}

bool AbsenceComponentModel::showsButton() const {
    return recordFlag(m_absence, {"isAbsence"}) && !m_hideButton;
}

// The QPointer covers the model being destroyed while the sheet is open. The sheet receives the
// raw text, not the parsed record, and both log entries are written even when there is no router.
QCoro::Task<> AbsenceComponentModel::excuseAction() {
    const QPointer<AbsenceComponentModel> self(this);
    log(u"ABSENCE_COMPONENT_ENTSCHULDIGEN_BTN_ON_T"_s);
    log(u"Button_bottom_sheet"_s);
    VTRouter *router = context().router;
    if (!router)
        co_return;
    const QVariantMap properties{{u"absence"_s, m_absenceText}};
    co_await router->showBottomSheet(pageView(u"AbsenceExcuseWidget"_s), properties);
    if (self)
        emit self->viewChanged();
}

PendingAction *AbsenceComponentModel::excuse() {
    return PendingAction::start(excuseAction());
}

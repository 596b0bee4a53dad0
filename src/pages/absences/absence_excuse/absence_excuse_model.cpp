/*
 * Holds the excuse sheet's inputs and builds the address to send from them. setAbsence keeps the
 * raw JSON text together with its parsed form. The phone, e-mail and message setters emit only on
 * a real change. excuseText and address are rebuilt from the current fields on every read. The
 * option controller's changes reach the view as optionChanged, which isSms follows, and send wraps
 * sendAction in a PendingAction for the view.
 */
#include "absence_excuse_model.h"

#include "custom_code/functions/share_texts.h"
#include "vantor/kit/url_launcher.h"

using namespace Qt::StringLiterals;

AbsenceExcuseModel::AbsenceExcuseModel(QObject *parent)
    : PageModel(u"AbsenceExcuseWidget"_s, QString(), parent)
    , m_optionController(new ChoiceFieldController(u"SMS"_s, this)) {
    connect(m_optionController, &ChangeNotifier::changed, this, &AbsenceExcuseModel::optionChanged);
}

void AbsenceExcuseModel::setAbsence(const QString &text) {
    if (text == m_absenceText)
        return;
    m_absenceText = text;
    // Text that does not parse leaves a null Json, so the previous absence is not kept.
    m_absence = parseJson(text.toUtf8()).value_or(Json());
    emit absenceChanged();
}

bool AbsenceExcuseModel::isSms() const {
    return m_optionController->value() != u"Email"_s;
}

void AbsenceExcuseModel::setPhone(const QString &text) {
    if (text == m_phone)
        return;
    m_phone = text;
    emit textsChanged();
}

void AbsenceExcuseModel::setEmail(const QString &text) {
    if (text == m_email)
        return;
    m_email = text;
    emit textsChanged();
}

void AbsenceExcuseModel::setMessage(const QString &text) {
    if (text == m_message)
        return;
    m_message = text;
    emit textsChanged();
}

QString AbsenceExcuseModel::excuseText() const {
    return fuseStrings(absenceDictToabsenceText(m_absence), m_message);
}

QString AbsenceExcuseModel::address() const {
    return isSms() ? excuseAddress(ExcuseChannel::Sms, m_phone, excuseText())
                   : excuseAddress(ExcuseChannel::Email, m_email, excuseText());
}

QCoro::Task<> AbsenceExcuseModel::sendAction() {
    log(u"ABSENCE_EXCUSE_ENTSCHULDIGUNG_ANFRAGEN_B"_s);
    log(isSms() ? u"Button_send_s_m_s"_s : u"Button_send_email"_s);
    // Without a URL launcher nothing opens, but both log events have already been written.
    if (context().urlLauncher)
        context().urlLauncher->launchExternal(address());
    co_return;
}

PendingAction *AbsenceExcuseModel::send() {
    return PendingAction::start(sendAction());
}

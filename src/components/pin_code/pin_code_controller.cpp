/*
 * Holds the PIN field's digits and derives the per-box view data from them. setText filters its
 * input through pinCodeDigits. Every change of text or focus emits textChanged, which all view
 * properties share, so boxes() is rebuilt each time.
 */
#include "components/pin_code/pin_code_controller.h"

PinCodeController::PinCodeController(QObject *parent, int length)
    : QObject(parent)
    , m_length(length) {}

void PinCodeController::setText(const QString &text) {
    const QString digits = pinCodeDigits(text, m_length);
    // Comparing after filtering means a paste that leaves the same digits emits nothing.
    if (digits == m_text)
        return;
    const bool wasComplete = isComplete();
    m_text = digits;
    emit textChanged();
    emit edited(m_text);
    // completed() fires only on the change that fills the field, not again while it stays full.
    if (isComplete() && !wasComplete)
        emit completed();
}

void PinCodeController::setFocused(bool focused) {
    if (m_focused == focused)
        return;
    m_focused = focused;
    emit textChanged();
}

QVariantList PinCodeController::boxes() const {
    QVariantList list;
    // The cursor shows in the active box only while the field is focused and not complete; once
    // complete, the last box is active but shows no cursor.
    for (int box = 0; box < m_length; ++box)
        list.append(
            QVariantMap{{QStringLiteral("digit"), digitAt(box)},
                        {QStringLiteral("borderColor"), boxBorderColor(box, m_focused)},
                        {QStringLiteral("showsCursor"), m_focused && box == activeBox() && !isComplete()}});
    return list;
}

QString PinCodeController::digitAt(int box) const {
    return box >= 0 && box < m_text.size() ? QString(m_text.at(box)) : QString();
}

QColor PinCodeController::boxBorderColor(int box, bool focused) const {
    // The active box takes precedence over a filled one: with 6 digits in 6 boxes, the focused
    // field colours the last box with the focus colour.
    if (focused && box == activeBox())
        return QColor::fromRgba(0xFFCE035F);
    if (box < m_text.size())
        return Qt::white;
    return QColor::fromRgba(0x4CCE035F);
}

QString pinCodeDigits(const QString &text, int length) {
    QString digits;
    for (const QChar c : text) {
        // Stops once length digits are collected; for example "12a34-5678" with length 6 gives
        // "123456".
        if (digits.size() == length)
            break;
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

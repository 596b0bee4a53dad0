/*
 * Builds field filters from a fit test plus a refusal rule; filter lets any deletion or fitting
 * text through, and otherwise keeps the old text or empties the field.
 */
#include "vantor/input_filter.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

InputFilter::InputFilter(std::function<bool(const QString &)> fits, Refusal refusal)
    : m_fits(std::move(fits))
    , m_refusal(refusal) {}

InputFilter InputFilter::maxLength(qsizetype length) {
    // Counts UTF-16 units, as QString::size does, so a character outside the Basic Multilingual
    // Plane counts as two.
    return {[length](const QString &text) { return text.size() <= length; }, Refusal::KeepsText};
}

InputFilter InputFilter::decimalNumber(Refusal refusal) {
    return {[](const QString &text) {
                // [0-9], not \d: \d would also admit digits of other scripts, which no number
                // parse reads.
                static const QRegularExpression pattern(u"^[0-9]*\\.?[0-9]*$"_s);
                return pattern.match(text).hasMatch();
            },
            refusal};
}

QString InputFilter::filter(const QString &shown, const QString &edited) const {
    if (isDeletion(shown, edited) || m_fits(edited))
        return edited;
    return m_refusal == Refusal::KeepsText ? shown : QString();
}

// Example: "abcd" to "abd" shares the prefix "ab", and the rest "d" ends "abcd", so it is a
// deletion; "abcd" to "xy" is not.
bool isDeletion(QStringView shown, QStringView edited) {
    if (edited.size() >= shown.size())
        return false;
    qsizetype common = 0;
    while (common < edited.size() && edited[common] == shown[common])
        ++common;
    return shown.endsWith(edited.sliced(common));
}

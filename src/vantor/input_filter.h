#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The input filter of a form field. Deleting always passes, so a start text the filter would
// refuse (a stored "null", a name longer than the limit) can still be shortened; typed or pasted
// text passes only when the field's whole text then fits.
class InputFilter {
public:
    enum class Refusal { KeepsText, EmptiesField };

    // At most that many characters; more is refused.
    static InputFilter maxLength(qsizetype length);
    // Digits with at most one decimal point, each part optional (".5", "5." and the empty text
    // included).
    static InputFilter decimalNumber(Refusal refusal = Refusal::KeepsText);

    // The text the field holds after an edit turned `shown` into `edited`.
    QString filter(const QString &shown, const QString &edited) const;

private:
    InputFilter(std::function<bool(const QString &)> fits, Refusal refusal);

    std::function<bool(const QString &)> m_fits;
    Refusal m_refusal;
};

// Whether `edited` is `shown` with one run of characters taken out (backspace, delete, a cut).
bool isDeletion(QStringView shown, QStringView edited);

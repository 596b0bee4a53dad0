#include "exam_fields.h"

using namespace Qt::StringLiterals;

const QRegularExpression &numberFieldPattern() {
    // [0-9], not \d: \d would also admit digits of other scripts, which no number parse reads.
    static const QRegularExpression pattern(u"^[0-9]*\\.?[0-9]*$"_s);
    return pattern;
}

bool numberFieldAccepts(const QString &text) {
    return numberFieldPattern().match(text).hasMatch();
}

/*
 * Cuts the query and fragment out of each address found in log text, and installs a Qt message
 * handler that applies this cut before handing a message on. withoutAddressQueries finds each
 * scheme, decides where that address ends, and removes from its first "?" or "#" up to that end.
 */
#include "address_redaction.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The handler that was installed before this one, to which every message is forwarded. It is set
// by installAddressRedaction.
QtMessageHandler s_next = nullptr;

void passRedacted(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    s_next(type, context, withoutAddressQueries(message));
}

} // namespace

QString withoutAddressQueries(const QString &text) {
    // With no "?" or "#" there is nothing to cut, so the expression is never run.
    if (!text.contains(u'?') && !text.contains(u'#'))
        return text;
    // A scheme that starts a word: "https:", "sms:", "mailto:".
    static const QRegularExpression scheme(u"(?<![\\w+.-])[A-Za-z][\\w+.-]*:"_s);
    QString result = text;
    qsizetype from = 0;
    QRegularExpressionMatch match;
    while ((match = scheme.match(result, from)).hasMatch()) {
        const qsizetype start = match.capturedEnd();
        const bool quoted = match.capturedStart() > 0 && result.at(match.capturedStart() - 1) == u'\'';
        qsizetype end = start;
        if (quoted) {
            // If the line's last quote is the opening quote itself, the address runs to the end of
            // the text.
            end = result.lastIndexOf(u'\'');
            if (end < start)
                end = result.size();
        } else {
            while (end < result.size() && !result.at(end).isSpace() && result.at(end) != u'\'' &&
                   result.at(end) != u'"')
                ++end;
        }
        qsizetype cut = start;
        while (cut < end && result.at(cut) != u'?' && result.at(cut) != u'#')
            ++cut;
        result.remove(cut, end - cut);
        from = cut;
    }
    return result;
}

void installAddressRedaction() {
    const QtMessageHandler before = qInstallMessageHandler(passRedacted);
    // Installing twice would otherwise make s_next point at passRedacted itself, so every message
    // would recurse without end.
    if (before != passRedacted)
        s_next = before;
}

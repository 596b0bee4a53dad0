#include "excuse_address.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Letters, digits and "-._~" are always kept; kept names the further characters left as they are.
QString encoded(const QString &text, const QByteArray &kept) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kept));
}

// The phone number or e-mail address.
QString pathForm(const QString &text) {
    return encoded(text, "@!$&'()*+,;=:/");
}

// The "sms" body: blanks become "+" (a "+" of the text is encoded, so none is ambiguous).
QString queryComponentForm(const QString &text) {
    return encoded(text, "").replace(u"%20"_s, u"+"_s);
}

// The "mailto" subject and body.
QString componentForm(const QString &text) {
    return encoded(text, "!'()*");
}

} // namespace

QString excuseAddress(ExcuseChannel channel, const QString &target, const QString &excuseText) {
    if (channel == ExcuseChannel::Sms)
        return u"sms:"_s + pathForm(target) + u"?body="_s + queryComponentForm(excuseText);
    return u"mailto:"_s + pathForm(target) + u'?' + componentForm(u"subject"_s) + u'=' +
           componentForm(u"Absenz Entschuldigen"_s) + u'&' + componentForm(u"body"_s) + u'=' +
           componentForm(excuseText);
}

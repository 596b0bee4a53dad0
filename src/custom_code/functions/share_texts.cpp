/*
 * Builds the German texts that the app shares: an absence excuse made from an absence record, and
 * the message carrying a parent-access code.
 */
#include "custom_code/functions/share_texts.h"

#include "custom_code/functions/field_text.h"

using namespace Qt::StringLiterals;

QString absenceDictToabsenceText(const Json &absence) {
    // Missing fields leave empty gaps; without "Lehrperson", for example, the text reads "bei  in
    // der Gruppe".
    return u"Ich war am "_s + fieldText(absence, "Datum") + u" um "_s +
           fieldText(absence, "Zeit_Anzahl_Lekt") + u" im Kurs \""_s + fieldText(absence, "Kurs_Anlass") +
           u"\" bei "_s + fieldText(absence, "Lehrperson") + u" in der Gruppe \""_s +
           fieldText(absence, "Absenzgruppe") + u"\" abwesend."_s;
}

QString fuseStrings(const QString &first, const QString &second) {
    return first + u'\n' + second;
}

QString createShareText(qint64 code, const QString &email, const QString &school) {
    // The code is written as plain decimal digits, with no padding or grouping.
    return u"Hier ist der Zugangscode für einen Elternzugriffs Account in der App Tafelo: "_s +
           QString::number(code) + u". Bitte verwenden Sie die E-Mail-Adresse "_s + email +
           u", um sich anzumelden. Bitte wählen Sie: "_s + school +
           u" beim Login Prozess aus dem Dropdownmenü aus."_s;
}

/*
 * Checks the share-text builders. An absence record becomes a fixed German sentence, two texts are
 * joined with a newline between them, and an access code, a mail address and a school name are
 * filled into the invitation text.
 */
#include "custom_code/functions/share_texts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestShareTexts : public QObject {
    Q_OBJECT

private slots:
    void absenceSentence_data() {
        QTest::addColumn<QString>("absence");
        QTest::addColumn<QString>("sentence");
        // Absenztype does not appear in the sentence.
        QTest::newRow("full")
            << uR"({"Kurs_Anlass":"M-2a","Datum":"02.10.2024","Zeit_Anzahl_Lekt":"08:00 - 08:45","Lehrperson":"Frau Muster","Absenzgruppe":"Krankheit","Absenztype":"A"})"_s
            << uR"(Ich war am 02.10.2024 um 08:00 - 08:45 im Kurs "M-2a" bei Frau Muster in der Gruppe "Krankheit" abwesend.)"_s;
        // Missing and null keys become empty text, while the number 2 is written as its digits;
        // the empty teacher leaves two spaces after "bei".
        QTest::newRow("missing and non-text keys")
            << uR"({"Datum":"02.10.2024","Zeit_Anzahl_Lekt":2,"Lehrperson":null})"_s
            << uR"(Ich war am 02.10.2024 um 2 im Kurs "" bei  in der Gruppe "" abwesend.)"_s;
    }
    void absenceSentence() {
        QFETCH(QString, absence);
        QFETCH(QString, sentence);
        QCOMPARE(absenceDictToabsenceText(*parseJson(absence.toUtf8())), sentence);
    }

    void fused() {
        QCOMPARE(fuseStrings(u"Betreff"_s, u"Text"_s), u"Betreff\nText"_s);
        // Two empty texts still give the newline on its own.
        QCOMPARE(fuseStrings(QString(), QString()), u"\n"_s);
    }

    void shareText() {
        // The code is passed as a number and written out without separators.
        QCOMPARE(createShareText(482913, u"eltern@example.ch"_s, u"Kantonsschule"_s),
                 u"Hier ist der Zugangscode für einen Elternzugriffs Account in der App Tafelo: 482913. "
                 u"Bitte verwenden "
                 u"Sie die E-Mail-Adresse eltern@example.ch, um sich anzumelden. Bitte wählen Sie: "
                 u"Kantonsschule beim "
                 u"Login Prozess aus dem Dropdownmenü aus."_s);
    }
};

QTEST_GUILESS_MAIN(TestShareTexts)
#include "tst_share_texts.moc"

// The excuse sheet's address as the SMS or e-mail application receives it.
#include "absence_excuse_model.h"
#include "backend/notices/notice_kind.h"
#include "excuse_address.h"
#include "page_fixture.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The record supplies the date, time, course, teacher and group that appear in the excuse sentence
// below.
const QString record =
    u"{\"Datum\":\"01.12.2026\",\"Zeit_Anzahl_Lekt\":\"08:40\",\"Kurs_Anlass\":\"Französisch\","
    "\"Lehrperson\":\"C. Smith\",\"Absenzgruppe\":\"Krankheit\",\"isAbsence\":true}"_s;
// The record's sentence in the address: blanks as "+" (sms) or "%20" (mailto).
const QString smsSentence =
    u"Ich+war+am+01.12.2026+um+08%3A40+im+Kurs+%22Franz%C3%B6sisch%22+bei+C.+Smith+in+"
    "der+Gruppe+%22Krankheit%22+abwesend.%0A"_s;
// The same sentence as smsSentence, with %20 for blanks as mailto requires.
const QString mailSentence =
    u"Ich%20war%20am%2001.12.2026%20um%2008%3A40%20im%20Kurs%20%22Franz%C3%B6sisch%22%20"
    "bei%20C.%20Smith%20in%20der%20Gruppe%20%22Krankheit%22%20abwesend.%0A"_s;

} // namespace

class TestAbsenceExcuse : public QObject {
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void sendHandsTheAddressToTheLauncher_data();
    void sendHandsTheAddressToTheLauncher();
    void aSystemWithoutAnSmsApplicationSaysSo();
    void eachFieldKeepsItsText();
};

// sms chooses the channel, target is the phone number or e-mail address, text is the body, and
// address is the exact expected result.
void TestAbsenceExcuse::addresses_data() {
    QTest::addColumn<bool>("sms");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");

    // Blanks in the number become %20 while the leading + stays; blanks in the sms body become +.
    QTest::newRow("phone number with blanks keeps its plus")
        << true << u"+41 79 123 45 67"_s << u"a b"_s << u"sms:+41%2079%20123%2045%2067?body=a+b"_s;
    // A mailto address puts the fixed subject before the body.
    QTest::newRow("mailto: blanks as %20, subject first")
        << false << u"eltern@example.ch"_s << u"a b"_s
        << u"mailto:eltern@example.ch?subject=Absenz%20Entschuldigen&body=a%20b"_s;
    // An empty target gives "sms:" directly followed by the query, and a line feed becomes %0A.
    QTest::newRow("empty target and a line feed at the end")
        << true << QString() << u"x\n"_s << u"sms:?body=x%0A"_s;
    // &, ?, # and + are percent-encoded in the body so they cannot end it or start a new field. In
    // an sms body a literal + must be %2B, since + stands for a blank there.
    QTest::newRow("sms: & ? # + and a line break stay in the body")
        << true << u"079"_s << u"A&B?C#D\nE+F"_s << u"sms:079?body=A%26B%3FC%23D%0AE%2BF"_s;
    QTest::newRow("mailto: & ? # and a line break stay in the body")
        << false << u"a@b.ch"_s << u"A&B?C#D\nE=F"_s
        << u"mailto:a@b.ch?subject=Absenz%20Entschuldigen&body=A%26B%3FC%23D%0AE%3DF"_s;
    // mailto leaves these five characters literal, while the sms row below encodes each of them.
    QTest::newRow("mailto keeps ! ' ( ) *")
        << false << u"a@b.ch"_s << u"it's (ok)! *"_s
        << u"mailto:a@b.ch?subject=Absenz%20Entschuldigen&body=it's%20(ok)!%20*"_s;
    QTest::newRow("sms encodes ! ' ( ) *")
        << true << QString() << u"it's (ok)! *"_s << u"sms:?body=it%27s+%28ok%29%21+%2A"_s;
    // Non-ASCII characters are encoded byte by byte in UTF-8: ö becomes %C3%B6 and « becomes
    // %C2%AB.
    QTest::newRow("umlauts and quotes as UTF-8 bytes")
        << true << QString() << u"Französisch «A» \"B\""_s
        << u"sms:?body=Franz%C3%B6sisch+%C2%ABA%C2%BB+%22B%22"_s;
    // ? and # in the target are encoded, so a target cannot start a query or fragment of its own;
    // = and @ are left as they are.
    QTest::newRow("a number cannot add fields")
        << true << u"079?body=x#y"_s << u"m"_s << u"sms:079%3Fbody=x%23y?body=m"_s;
    QTest::newRow("an address cannot add fields")
        << false << u"a@b.ch?bcc=z@x.ch#"_s << u"m"_s
        << u"mailto:a@b.ch%3Fbcc=z@x.ch%23?subject=Absenz%20Entschuldigen&body=m"_s;
    // A percent sign is encoded as %25 in both the target and the body, so an existing escape is
    // not decoded.
    QTest::newRow("a percent sign stays one") << true << u"%20"_s << u"%20"_s << u"sms:%2520?body=%2520"_s;
}

void TestAbsenceExcuse::addresses() {
    QFETCH(bool, sms);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(excuseAddress(sms ? ExcuseChannel::Sms : ExcuseChannel::Email, target, text), address);
    // The launcher hands the system the same address, scheme and all.
    PageFixture page;
    QVERIFY(page.launcher.launchExternal(address));
    QCOMPARE(page.launcher.opened(), QStringList{address});
    QCOMPARE(QUrl(page.launcher.opened().first()).scheme(), sms ? u"sms"_s : u"mailto"_s);
}

// option is the value set on the option controller, and event is the channel's second analytics
// event.
void TestAbsenceExcuse::sendHandsTheAddressToTheLauncher_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("event");

    // With an empty message the body holds only the sentence built from the record.
    QTest::newRow("sms, empty message")
        << u"SMS"_s << QString() << u"sms:+41%2079%20123%2045%2067?body="_s + smsSentence
        << u"Button_send_s_m_s"_s;
    // The message follows the sentence, which ends in %0A, and its & is encoded as %26.
    QTest::newRow("email with a message")
        << u"Email"_s << u"Bitte & danke"_s
        << u"mailto:eltern@example.ch?subject=Absenz%20Entschuldigen&body="_s + mailSentence +
               u"Bitte%20%26%20danke"_s
        << u"Button_send_email"_s;
}

void TestAbsenceExcuse::sendHandsTheAddressToTheLauncher() {
    QFETCH(QString, option);
    QFETCH(QString, message);
    PageFixture page;
    AbsenceExcuseModel sheet;
    sheet.setContext(page.context());
    sheet.setAbsence(record);
    // Both the phone number and the e-mail address are set; the option decides which one goes into
    // the address.
    sheet.setPhone(u"+41 79 123 45 67"_s);
    sheet.setEmail(u"eltern@example.ch"_s);
    sheet.optionController()->setValue(option);
    sheet.setMessage(message);

    QCoro::waitFor(sheet.sendAction());

    QFETCH(QString, address);
    QCOMPARE(page.launcher.opened(), QStringList{address});
    QFETCH(QString, event);
    // The request button's event comes first, then the channel-specific send event.
    QCOMPARE(page.sink.events, (QStringList{u"ABSENCE_EXCUSE_ENTSCHULDIGUNG_ANFRAGEN_B"_s, event}));
    // The sheet keeps its texts after sending.
    QCOMPARE(sheet.message(), message);
}

void TestAbsenceExcuse::aSystemWithoutAnSmsApplicationSaysSo() {
    PageFixture page;
    // With opens false, launchExternal reports failure, so the sheet's failure path runs.
    page.launcher.opens = false;
    AbsenceExcuseModel sheet;
    sheet.setContext(page.context());
    // No phone number or e-mail address is set, and the launch is still attempted once with the
    // default SMS channel.
    sheet.setAbsence(record);

    QCoro::waitFor(sheet.sendAction());

    QCOMPARE(page.launcher.opened().size(), 1);
    // The failure appears as one "Fehlgeschlagen" notice in the Alert colour.
    QCOMPARE(page.notices, QStringList{u"Fehlgeschlagen"_s});
    QCOMPARE(page.lastNoticeColor(), noticeColor(NoticeKind::Alert));
}

// The sheet starts on SMS. Switching the option keeps the phone number and the e-mail address as
// separate texts, and the address follows the selected one.
void TestAbsenceExcuse::eachFieldKeepsItsText() {
    AbsenceExcuseModel sheet;
    QVERIFY(sheet.isSms());
    sheet.setPhone(u"079"_s);
    sheet.optionController()->setValue(u"Email"_s);
    QVERIFY(!sheet.isSms());
    sheet.setEmail(u"a@b.ch"_s);
    sheet.optionController()->setValue(u"SMS"_s);
    QCOMPARE(sheet.phone(), u"079"_s);
    QCOMPARE(sheet.email(), u"a@b.ch"_s);
    QVERIFY(sheet.address().startsWith(u"sms:079?body="_s));
}

QTEST_GUILESS_MAIN(TestAbsenceExcuse)
#include "tst_absence_excuse.moc"

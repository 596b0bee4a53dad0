/*
 * Checks that address redaction removes the query and fragment of quoted addresses from log lines:
 * first withoutAddressQueries on lines shaped like the platform's launch warnings, then the
 * installed redaction while UrlLauncher makes real launch attempts under the offscreen window
 * system.
 */
#include "../message_recorder.h"
#include "address_redaction.h"
#include "url_launcher.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAddressRedaction : public QObject {
    Q_OBJECT

private slots:
    void linesKeepNoQueryOrFragment_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("printed");
        // Only the part from '?' or '#' to the closing quote goes; scheme, host and path stay, so
        // "sms:?body=…" prints as "sms:".
        QTest::newRow("no launcher in this window system")
            << u"This plugin does not support QPlatformServices::openUrl() for 'sms:?body=Ich bin krank'."_s
            << u"This plugin does not support QPlatformServices::openUrl() for 'sms:'."_s;
        QTest::newRow("no browser on Linux")
            << u"Unable to detect a web browser to launch 'https://chat.example.ch/conversations/new?token=a+b#x'"_s
            << u"Unable to detect a web browser to launch 'https://chat.example.ch/conversations/new'"_s;
        QTest::newRow("no e-mail program on Linux")
            << u"Unable to detect a launcher for 'mailto:?body=Code 482913 für die Eltern'"_s
            << u"Unable to detect a launcher for 'mailto:'"_s;
        // The apostrophe inside the message does not end the cut early: everything up to the quote
        // before "failed" is removed.
        QTest::newRow("nothing handles the address on Windows, a quote in the message")
            << u"ShellExecute 'sms:079?body=Ich bin's, krank' failed (error 31)."_s
            << u"ShellExecute 'sms:079' failed (error 31)."_s;
        QTest::newRow("no e-mail program on Windows")
            << u"Cannot launch 'mailto:a@b.ch?subject=Absenz&body=x y': There is no mail program installed."_s
            << u"Cannot launch 'mailto:a@b.ch': There is no mail program installed."_s;
        // The address may follow a program path inside the quotes; only its query goes.
        QTest::newRow("the e-mail program did not start on Windows")
            << u"Unable to launch '\"C:\\Mail\\mail.exe\" -compose mailto:a@b.ch?body=Code%20482913' (Access is denied.)"_s
            << u"Unable to launch '\"C:\\Mail\\mail.exe\" -compose mailto:a@b.ch' (Access is denied.)"_s;
        // Lines without a quoted address stay whole, even with '?' and '#' in them.
        QTest::newRow("a view's warning stays")
            << u"qrc:/Tafelo/Main.qml:12:5: Unable to assign [undefined]"_s
            << u"qrc:/Tafelo/Main.qml:12:5: Unable to assign [undefined]"_s;
        QTest::newRow("a question stays") << u"Warum? Darum. #1"_s << u"Warum? Darum. #1"_s;
    }
    void linesKeepNoQueryOrFragment() {
        QFETCH(QString, line);
        QTEST(withoutAddressQueries(line), "printed");
    }

    // Under the offscreen window system nothing opens an address, and Qt says so.
    void qtsWarningOnAFailedLaunchIsCut() {
        // MessageRecorder keeps the printed lines for the checks below.
        MessageRecorder recorder;
        installAddressRedaction();
        UrlLauncher launcher(nullptr);
        QVERIFY(
            !launcher.launchExternal(u"https://chat.example.ch/conversations/new?token=geheim%2Btoken#x"_s));
        QVERIFY(!launcher.launchExternal(u"sms:?body=Ich%20bin%20krank"_s));

        const QStringList lines = MessageRecorder::lines();
        // Both failed launches must still be logged with host and path, while neither the token
        // nor the message word may appear in any line.
        QVERIFY(lines.filter(u"chat.example.ch/conversations/new"_s).size() >= 2);
        QVERIFY2(lines.filter(u"geheim"_s).isEmpty(), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.filter(u"krank"_s).isEmpty(), qPrintable(lines.join(u'\n')));
    }
};

QTEST_MAIN(TestAddressRedaction)
#include "tst_address_redaction.moc"

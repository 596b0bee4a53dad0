/*
 * Tests UrlLauncher through RecordingLauncher, which records each address instead of handing it to
 * the system. Slots check which addresses reach open, the debug line written on failure without
 * query or fragment, the red notice shown through SnackBarService, and that repeated presses are
 * not merged.
 */
#include "backend/notices/notice_kind.h"
#include "url_launcher.h"
#include "vantor/snack_bar_service.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Overrides open so a test sees each address passed on and chooses through opens whether the
// launch succeeds.
class RecordingLauncher : public UrlLauncher {
public:
    explicit RecordingLauncher(SnackBarService *notices = nullptr)
        : UrlLauncher(notices) {}

    QList<QUrl> opened;
    bool opens = true;

protected:
    bool open(const QUrl &url) override {
        opened.append(url);
        return opens;
    }
};

} // namespace

class TestUrlLauncher : public QObject {
    Q_OBJECT

private slots:
    void opensOnlyAbsoluteAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web page with a token") << u"https://chat.example.ch/?token=a%2Bb"_s << true;
        // Empty text, a text without scheme and one with a space in the host never reach open.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no scheme") << u"chat.example.ch"_s << false;
        QTest::newRow("not an address") << u"http://exa mple.ch"_s << false;
    }
    void opensOnlyAbsoluteAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        RecordingLauncher launcher;
        QCOMPARE(launcher.launchExternal(address), opens);
        QCOMPARE(launcher.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(launcher.opened.at(0).toString(QUrl::FullyEncoded), address);
    }

    void failuresSayWhatCouldNotBeLaunched_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("systemOpens");
        QTest::addColumn<QString>("line");
        // An address without scheme is reported as not absolute before open is tried, so
        // systemOpens does not matter.
        QTest::newRow("not an address")
            << u"chat.example.ch"_s << true << u"Could not launch chat.example.ch: not an absolute address"_s;
        // The query and the fragment can carry a token or a message: the line leaves them out.
        QTest::newRow("no application")
            << u"https://tafelo.example.ch/api/rate?isAndroid=False"_s << false
            << u"Could not launch https://tafelo.example.ch/api/rate: no application opened it"_s;
        QTest::newRow("no application for a message")
            << u"mailto:eltern@example.ch?subject=Absenz&body=krank#x"_s << false
            << u"Could not launch mailto:eltern@example.ch: no application opened it"_s;
        // The query is cut even from an address that does not parse, leaving "chat.example.ch/".
        QTest::newRow("a token in an address that does not parse")
            << u"chat.example.ch/?token=geheim"_s << true
            << u"Could not launch chat.example.ch/: not an absolute address"_s;
        QTest::newRow("address with a token")
            << u"https://chat.example.ch/conversations/new?token=secret%2Btoken"_s << false
            << u"Could not launch https://chat.example.ch/conversations/new: no application opened it"_s;
        // With the query gone only "mailto:" remains, and the separating colon follows it.
        QTest::newRow("e-mail draft") << u"mailto:?body=Code%20482913"_s << false
                                      << u"Could not launch mailto:: no application opened it"_s;
    }
    void failuresSayWhatCouldNotBeLaunched() {
        QFETCH(QString, address);
        QFETCH(bool, systemOpens);
        QFETCH(QString, line);
        RecordingLauncher launcher;
        launcher.opens = systemOpens;
        // The slot fails unless this exact debug line appears.
        QTest::ignoreMessage(QtDebugMsg, line.toUtf8().constData());
        QVERIFY(!launcher.launchExternal(address));
    }

    // A tap that opens nothing must not look like nothing happened.
    void aFailedLaunchShowsTheRedNotice_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("systemOpens");
        QTest::addColumn<bool>("notice");
        QTest::newRow("nothing handles sms:") << u"sms:079?body=krank"_s << false << true;
        // An address that is not absolute also shows the notice, though the system would have
        // opened it.
        QTest::newRow("not an address") << u"chat.example.ch"_s << true << true;
        QTest::newRow("opened") << u"https://chat.example.ch"_s << true << false;
    }
    void aFailedLaunchShowsTheRedNotice() {
        QFETCH(QString, address);
        QFETCH(bool, systemOpens);
        QFETCH(bool, notice);
        SnackBarService notices;
        RecordingLauncher launcher(&notices);
        launcher.opens = systemOpens;
        launcher.launchExternal(address);
        QCOMPARE(notices.isShowing(), notice);
        if (notice) {
            // Both failing rows show the same text and the Alert color.
            QCOMPARE(notices.text(), u"Fehlgeschlagen"_s);
            QCOMPARE(notices.backgroundColor(), noticeColor(NoticeKind::Alert));
        }
    }

    void everyPressOpensAgain() {
        RecordingLauncher launcher;
        launcher.launchExternal(u"https://chat.example.ch"_s);
        launcher.launchExternal(u"https://chat.example.ch"_s);
        // Two presses of the same address open it twice; nothing is suppressed.
        QCOMPARE(launcher.opened.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestUrlLauncher)
#include "tst_url_launcher.moc"

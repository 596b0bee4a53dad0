/*
 * Tests how the chat address is built from a base URL and the access token, and that the chat
 * button reads the token at the moment it is pressed. The data rows accept https anywhere and
 * plain http only on loopback hosts; any other scheme or an empty base yields no address. The
 * press test renews the token between two presses and compares the two opened URLs. It also checks
 * that the only analytics event is the screen view.
 */
#include "chat_address.h"
#include "page_fixture.h"
#include "zelvo_gpt_model.h"

#include <build_config.h>

#include <QTest>

using namespace Qt::StringLiterals;

class TestZelvoGpt : public QObject {
    Q_OBJECT

private slots:
    // The token is the query value, percent-encoded; the token never travels over plain http to
    // another computer.
    void chatAddressCarriesTheToken_data() {
        // The base may or may not end in a slash and may carry a path of its own;
        // /conversations/new is appended after that path.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("address"); // empty: not opened
        QTest::newRow("https") << u"https://chat.example.ch"_s << u"abc.def"_s
                               << u"https://chat.example.ch/conversations/new?token=abc.def"_s;
        QTest::newRow("characters of a query encoded")
            << u"https://chat.example.ch/"_s << u"a+b/c=d&e f#g"_s
            << u"https://chat.example.ch/conversations/new?token=a%2Bb%2Fc%3Dd%26e%20f%23g"_s;
        QTest::newRow("a path of its own") << u"https://example.ch/chat"_s << u"t"_s
                                           << u"https://example.ch/chat/conversations/new?token=t"_s;
        QTest::newRow("http on loopback") << u"http://127.0.0.1:8787/chat"_s << u"t"_s
                                          << u"http://127.0.0.1:8787/chat/conversations/new?token=t"_s;
        QTest::newRow("http on localhost")
            << u"http://localhost:9000"_s << u"t"_s << u"http://localhost:9000/conversations/new?token=t"_s;
        QTest::newRow("http on IPv6 loopback")
            << u"http://[::1]:9000"_s << u"t"_s << u"http://[::1]:9000/conversations/new?token=t"_s;
        // Plain http to a host that is not loopback produces no address at all, so the token is
        // never put into it.
        QTest::newRow("http elsewhere") << u"http://chat.example.ch"_s << u"t"_s << QString();
        QTest::newRow("another scheme") << u"ftp://chat.example.ch"_s << u"t"_s << QString();
        QTest::newRow("no address") << QString() << u"t"_s << QString();
    }
    void chatAddressCarriesTheToken() {
        QFETCH(QString, base);
        QFETCH(QString, token);
        QFETCH(QString, address);
        // An empty optional means the chat is not opened; the address column is empty exactly in
        // those rows.
        const std::optional<QUrl> url = chatAddress(base, token);
        QCOMPARE(url.has_value(), !address.isEmpty());
        if (url) {
            QCOMPARE(url->toString(QUrl::FullyEncoded), address);
            // mid(6) skips the "token=" prefix of the query, so decoding the rest must give back
            // the token exactly as stored.
            QCOMPARE(QUrl::fromPercentEncoding(url->query(QUrl::FullyEncoded).mid(6).toUtf8()), token);
        }
    }

    // The address is made at the press: after a renewal stored a new token (quietly, as the
    // renewal does) the new token opens the chat.
    void pressUsesTheCurrentToken() {
        PageFixture f;
        f.state.setAccess(u"first"_s);
        ZelvoGptModel page;
        page.setContext(f.context());
        page.start();
        page.openChat();
        f.state.setAccess(u"renewed+/="_s);
        page.openChat();
        // The expected addresses use the same base from the build configuration that the page
        // uses.
        const QString base = QString::fromUtf8(BuildConfig::chatAddress) + u"/conversations/new?token="_s;
        // The second URL carries the renewed token with +, / and = percent-encoded, proving the
        // address was built at the second press and not cached from the first.
        QCOMPARE(f.launcher.opened(), (QStringList{base + u"first"_s, base + u"renewed%2B%2F%3D"_s}));
        // Opening the chat logs no analytics event; only the screen view from start is recorded.
        QCOMPARE(f.sink.events, QStringList{u"screen_view"_s});
    }
};

QTEST_GUILESS_MAIN(TestZelvoGpt)
#include "tst_zelvo_gpt.moc"

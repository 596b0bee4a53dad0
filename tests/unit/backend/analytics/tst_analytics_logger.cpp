/*
 * Tests how AnalyticsLogger reshapes parameters before they reach its sink. The signed-in user's
 * id, or "unset" without one, is added under "user" unless given. Numbers are kept, booleans and
 * lists turn into text, nulls are dropped, and text is cut to 100 characters. Auth events are
 * named sign_up when creation and last login times match, and login otherwise.
 */
#include "backend/analytics/analytics_logger.h"
#include "backend/cloud/cloud_account.h"
#include "recording_analytics_sink.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAnalyticsLogger : public QObject {
    Q_OBJECT

private slots:
    void parameters_data() {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("sent");
        // Lengths on both sides of the limit: 150 is cut to 100, while exactly 100 is kept.
        const std::string long150(150, 'x');
        const std::string exactly100(100, 'y');
        QTest::newRow("no parameters, nobody signed in") << QString() << u"{}"_s << u"{\"user\":\"unset\"}"_s;
        QTest::newRow("signed in") << u"u1"_s << u"{}"_s << u"{\"user\":\"u1\"}"_s;
        QTest::newRow("own user kept") << u"u1"_s << u"{\"user\":\"me\"}"_s << u"{\"user\":\"me\"}"_s;
        // true becomes "true", [1] becomes "[1]", and "none" is dropped as null.
        QTest::newRow("kinds") << QString() << u"{\"n\":4,\"d\":4.5,\"f\":true,\"none\":null,\"l\":[1]}"_s
                               << u"{\"n\":4,\"d\":4.5,\"f\":\"true\",\"l\":\"[1]\",\"user\":\"unset\"}"_s;
        QTest::newRow("texts shortened to 100")
            << QString() << QString::fromStdString(writeJson(Json{{"a", long150}, {"b", exactly100}}))
            << QString::fromStdString(
                   writeJson(Json{{"a", std::string(100, 'x')}, {"b", exactly100}, {"user", "unset"}}));
    }
    void parameters() {
        QFETCH(QString, uid);
        QFETCH(QString, given);
        QFETCH(QString, sent);
        RecordingAnalyticsSink sink;
        // The uid supplier captures its value, so each row signs in as that row's user.
        AnalyticsLogger logger(sink, [uid] { return uid; });
        logger.logFirebaseEvent(u"Button_backend_call"_s, Json::parse(given.toStdString()));
        QCOMPARE(sink.events, QStringList{u"Button_backend_call"_s});
        QCOMPARE(writeJsonText(sink.parameters.first()), sent);
    }

    void authEvents() {
        RecordingAnalyticsSink sink;
        AnalyticsLogger logger(sink, [] { return u"u1"_s; });
        // Equal times, 5 and 5, log sign_up; the second call, with last login 9 after creation 5,
        // logs login.
        logger.logFirebaseAuthEvent({.uid = u"u1"_s, .createdAt = 5, .lastLoginAt = 5});
        logger.logFirebaseAuthEvent({.uid = u"u1"_s, .createdAt = 5, .lastLoginAt = 9});
        QCOMPARE(sink.events, (QStringList{u"sign_up"_s, u"login"_s}));
        // The auth event carries the method "EMAIL" along with the user.
        QCOMPARE(writeJsonText(sink.parameters.first()), u"{\"method\":\"EMAIL\",\"user\":\"u1\"}"_s);
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsLogger)
#include "tst_analytics_logger.moc"

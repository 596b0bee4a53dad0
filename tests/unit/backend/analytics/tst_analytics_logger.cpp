#include "backend/analytics/analytics_logger.h"
#include "recording_analytics_sink.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestAnalyticsLogger : public QObject {
    Q_OBJECT

private slots:
    void parameters_data() {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray hundred(100, 'x');
        QTest::newRow("no parameters, signed out")
            << QString() << QByteArray("{}") << QByteArray(R"({"user":"unset"})");
        QTest::newRow("signed in") << u"uid-1"_s << QByteArray("{}") << QByteArray(R"({"user":"uid-1"})");
        QTest::newRow("caller's user kept")
            << u"uid-1"_s << QByteArray(R"({"user":"other"})") << QByteArray(R"({"user":"other"})");
        QTest::newRow("null dropped, number kept, flag as text")
            << QString() << QByteArray(R"({"a":null,"n":4.0,"i":3,"f":true})")
            << QByteArray(R"({"n":4.0,"i":3,"f":"true","user":"unset"})");
        QTest::newRow("150 characters cut to 100")
            << QString() << QByteArray("{\"t\":\"" + QByteArray(150, 'x') + "\"}")
            << QByteArray("{\"t\":\"" + hundred + "\",\"user\":\"unset\"}");
        QTest::newRow("exactly 100 kept") << QString() << QByteArray("{\"t\":\"" + hundred + "\"}")
                                          << QByteArray("{\"t\":\"" + hundred + "\",\"user\":\"unset\"}");
        QTest::newRow("object as its JSON text")
            << QString() << QByteArray(R"({"o":{"k":[1,2]}})")
            << QByteArray("{\"o\":\"{\\\"k\\\":[1,2]}\",\"user\":\"unset\"}");
    }
    void parameters() {
        QFETCH(QString, uid);
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, sent);
        RecordingAnalyticsSink sink;
        AnalyticsLogger logger(sink, [uid] { return uid; });
        logger.logFirebaseEvent(u"screen_view"_s, *parseJson(given));
        QCOMPARE(sink.names, QStringList{u"screen_view"_s});
        QCOMPARE(QByteArray::fromStdString(writeJson(sink.parameterLists[0])), sent);
    }

    void eventNameIsPassedUnchanged() {
        RecordingAnalyticsSink sink;
        AnalyticsLogger logger(sink, {});
        const QString name = u"fetchTimetableNoRefreshTimestamp_update_"_s;
        logger.logFirebaseEvent(name);
        QCOMPARE(sink.names, QStringList{name});
    }
};

QTEST_GUILESS_MAIN(TestAnalyticsLogger)
#include "tst_analytics_logger.moc"

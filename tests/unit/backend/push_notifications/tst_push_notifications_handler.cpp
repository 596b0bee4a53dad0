/*
 * Checks how the push-notification handler turns a tapped message into a page on the router. The
 * start message may be asked for by several pages, each message is acted on at most once, the page
 * name must be a known route, and the parameter data is parsed into typed page arguments. Parse
 * failures are printed as lines starting with "Error". A fake source supplies the start message
 * and emits later taps, and a debug capture collects what is printed.
 */
#include "auth/app_state_notifier.h"
#include "backend/push_notifications/push_notifications_handler.h"
#include "custom_code/navigation/route_resolution.h"
#include "debug_capture.h"
#include "vantor/nav/vt_router.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Messages a test hands in: the one that started the program, and later taps.
class FakeMessageSource : public PushMessageSource {
public:
    // Returns the same message on every call, so each page that asks sees the start message.
    QCoro::Task<std::optional<PushMessage>> initialMessage() override {
        std::optional<PushMessage> copy = initial; // g++ 12 moves a member named in co_return
        co_return copy;
    }
    // Emits messageOpened synchronously, standing in for a tap on a notification while the program
    // runs.
    void open(const PushMessage &message) { emit messageOpened(message); }

    std::optional<PushMessage> initial;
};

// The parameterData value inside the data is itself JSON text, hence the doubled escaping in the
// rows.
PushMessage message(std::optional<QString> id, const char *dataJson) {
    return {std::move(id), Json::parse(dataJson)};
}

} // namespace

Q_DECLARE_METATYPE(PushMessage)

class TestPushNotificationsHandler : public QObject {
    Q_OBJECT

private slots:
    // Arguments list every parameter of the page, with null for those missing or unreadable;
    // Grades, for example, gets semesterCourses null.
    void opensTheNamedPageOnce_data() {
        QTest::addColumn<QList<PushMessage>>("taps");
        QTest::addColumn<QString>("route");     // empty: nothing opened
        QTest::addColumn<QString>("arguments"); // the typed values the page receives
        QTest::addColumn<QStringList>("lines");

        const PushMessage grades = message(
            u"m1"_s, "{\"initialPageName\":\"Grades\",\"parameterData\":\"{\\\"isSemester\\\": true}\"}");
        // The same message is the start message for three pages and is tapped again, yet only one
        // page is pushed.
        QTest::newRow("one message, three pages, tapped again")
            << QList<PushMessage>{grades} << u"Grades"_s
            << QString::fromLatin1("{\"isSemester\":true,\"semesterCourses\":null}") << QStringList{};
        QTest::newRow("typed values")
            << QList<PushMessage>{message(u"m2"_s, "{\"initialPageName\":\"AddExam\",\"parameterData\":\"{"
                                                   "\\\"courseId\\\": 30767, \\\"isSemester\\\": false}\"}")}
            << u"AddExam"_s << QString::fromLatin1("{\"courseId\":30767,\"isSemester\":false}")
            << QStringList{};
        QTest::newRow("unknown route")
            << QList<PushMessage>{message(u"m3"_s,
                                          "{\"initialPageName\":\"Nowhere\",\"parameterData\":\"{}\"}")}
            << QString() << QString() << QStringList{};
        // A string where a number is expected and a number where a boolean is expected each print
        // one error and leave that parameter null; no conversion between kinds is tried.
        QTest::newRow("wrong-typed parameters")
            << QList<PushMessage>{message(u"m4"_s,
                                          "{\"initialPageName\":\"AddExam\",\"parameterData\":\"{"
                                          "\\\"courseId\\\": \\\"30767\\\", \\\"isSemester\\\": 1}\"}")}
            << u"AddExam"_s << QString::fromLatin1("{\"courseId\":null,\"isSemester\":null}")
            << QStringList{u"Error parsing parameter \"courseId\": "_s,
                           u"Error parsing parameter \"isSemester\": "_s};
        QTest::newRow("parameter data not JSON")
            << QList<PushMessage>{message(u"m5"_s,
                                          "{\"initialPageName\":\"AddExam\",\"parameterData\":\"{oops\"}")}
            << u"AddExam"_s << QString::fromLatin1("{\"courseId\":null,\"isSemester\":null}")
            << QStringList{u"Error parsing parameter data: "_s};
        QTest::newRow("no page named") << QList<PushMessage>{message(u"m6"_s, "{\"parameterData\":\"{}\"}")}
                                       << QString() << QString() << QStringList{u"Error: "_s};
        // A value shaped like a document path stays plain text in the arguments.
        QTest::newRow("a cloud document path is not looked up")
            << QList<PushMessage>{message(u"m7"_s,
                                          "{\"initialPageName\":\"MensaMenu2OnlyMensa\",\"parameterData\":\"{"
                                          "\\\"school\\\": \\\"users/abc\\\"}\"}")}
            << u"MensaMenu2OnlyMensa"_s << QString::fromLatin1("{\"school\":\"users/abc\"}") << QStringList{};
        // Neither message has an identifier; the first opens Grades, with isSemester false rather
        // than null although no parameter data is given, and the second opens nothing.
        QTest::newRow("second message without identifier ignored")
            << QList<PushMessage>{message(std::nullopt, "{\"initialPageName\":\"Grades\"}"),
                                  message(std::nullopt, "{\"initialPageName\":\"AddExam\"}")}
            << u"Grades"_s << QString::fromLatin1("{\"isSemester\":false,\"semesterCourses\":null}")
            << QStringList{};
    }

    void opensTheNamedPageOnce() {
        QFETCH(QList<PushMessage>, taps);
        QFETCH(QString, route);
        QFETCH(QString, arguments);
        QFETCH(QStringList, lines);

        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        FakeMessageSource source;
        source.initial = taps.first();
        PushNotificationsHandler handler(source, router);
        // Counting from here makes the check independent of whatever the router shows at the
        // start.
        const int before = router.rowCount();
        DebugCapture capture;

        // Three wrapped pages each look for the start message, then every message is tapped.
        for (int page = 0; page < 3; ++page)
            QCoro::waitFor(handler.handleOpenedPushNotification());
        for (const PushMessage &tap : taps)
            source.open(tap);

        // At most one page is pushed, however many lookups and taps happen.
        QCOMPARE(router.rowCount() - before, route.isEmpty() ? 0 : 1);
        if (!route.isEmpty()) {
            QCOMPARE(router.currentRoute()->routeName, route);
            QCOMPARE(writeJsonText(router.currentRoute()->page.arguments), arguments);
        }
        const QStringList printed =
            capture.messages().filter(QRegularExpression(u"^Error"_s)); // not the router's log
        QCOMPARE(printed.size(), lines.size());
        // Lines are compared by prefix because the parser's message after the colon is not fixed.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(printed[i].startsWith(lines[i]), qPrintable(printed[i]));
        // Once every lookup has finished, the handler no longer reports loading.
        QVERIFY(!handler.isLoading());
    }
};

QTEST_GUILESS_MAIN(TestPushNotificationsHandler)
#include "tst_push_notifications_handler.moc"

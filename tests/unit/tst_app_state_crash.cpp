/*
 * Checks that killing a process in the middle of writes leaves a preferences file that loads
 * cleanly. The test re-launches its own executable with writerArgument; that child loads the
 * folder, prints "ready", then sets roundFields in order with rising round numbers until it is
 * killed. After each of 50 kills at a random moment, the parent loads the folder and checks that
 * no messages were logged and no file matching *.unreadable-* appeared. The loaded fields must be
 * a prefix holding the newest round followed by fields still holding the round before. Expected
 * values are rebuilt with fieldsAfterRound in a scratch folder, because each field's value depends
 * only on the round number.
 */
#include "app_state.h"

#include "app_state_fields.h"
#include "debug_capture.h"
#include "memory_credential_store.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Passing this flag makes main run the writer instead of the test.
const char writerArgument[] = "--write-until-killed";

// The fields the writer sets, in this order, each to a value made from the round number.
const std::vector<std::pair<std::string, std::function<void(VTAppState &, int)>>> roundFields{
    {"previousUser", [](VTAppState &s, int n) { s.setPreviousUser(QString::number(n)); }},
    {"timetableInitialTabIndex", [](VTAppState &s, int n) { s.setTimetableInitialTabIndex(n); }},
    {"TimetableResponse",
     [](VTAppState &s, int n) {
         // Five days of ten slots with 120-character titles make this write large, widening the
         // window in which a kill can land mid-write.
         Json week = Json::object();
         for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"})
             for (int slot = 0; slot < 10; ++slot)
                 week[day].push_back(Json::array({{{"round", n}, {"title", std::string(120, 'x')}}}));
         s.setTimetableResponse(std::move(week));
     }},
    {"News",
     [](VTAppState &s, int n) {
         Json news = Json::array();
         for (int i = 0; i < 40; ++i)
             news.push_back({{"Titel", "Sporttag"}, {"round", n}, {"index", i}});
         s.setNews(std::move(news));
     }},
    {"NotificationManagement",
     [](VTAppState &s, int n) { s.setNotificationManagement(QList<bool>(n % 11, n % 2)); }},
    {"isReviewed", [](VTAppState &s, int n) { s.setIsReviewed(n % 2 == 1); }},
    {"timetableDates", [](VTAppState &s, int n) { s.setTimetableDates({QString::number(n)}); }},
    {"previousSchool", [](VTAppState &s, int n) { s.setPreviousSchool(QString::number(n)); }},
};

struct Run {
    PreferencesStore prefs;
    MemoryCredentialStore credentials;
    VTAppState state;
    explicit Run(const QString &folder)
        : prefs(folder)
        , state((prefs.load(), prefs), credentials) {
        QCoro::waitFor(state.initializePersistedState());
    }
    // QString::toInt gives 0 for a text that is not a number, so a fresh folder counts as round 0.
    int round() const { return state.previousUser().toInt(); }
};

// Every field as it stands after the given round; round 0 is a first start.
Json fieldsAfterRound(int round) {
    // A scratch folder keeps the expected values apart from the folder under test.
    QTemporaryDir scratch;
    Run run(scratch.path());
    if (round > 0)
        for (const auto &[name, set] : roundFields)
            set(run.state, round);
    return appStateFields(run.state);
}

// Never returns: the loop ends only when the parent kills the process.
int writeUntilKilled(const QString &folder) {
    Run run(folder);
    // The line wakes the parent's waitForReadyRead once loading is done, and the flush pushes it
    // out of the stdout buffer at once.
    std::puts("ready");
    std::fflush(stdout);
    // Continuing from the loaded round keeps round numbers rising across kills.
    for (int round = run.round() + 1;; ++round)
        for (const auto &[name, set] : roundFields)
            set(run.state, round);
}

} // namespace

class TestAppStateCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWriterLeavesOldOrNewValues() {
        QTemporaryDir folder;
        // The seed goes into failure messages so a failing run can be repeated.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int lastRound = 0;
        Json previous = fieldsAfterRound(0);
        for (int kill = 0; kill < 50; ++kill) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(writerArgument), folder.path()});
            QVERIFY(writer.waitForReadyRead(10000));
            // bounded(15) gives a wait of 0 to 14 ms before the kill.
            QThread::msleep(random.bounded(15));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));

            DebugCapture debug;
            Run run(folder.path());
            QVERIFY2(debug.messages().isEmpty(), qPrintable(debug.messages().join(u'\n')));
            QVERIFY(QDir(folder.path()).entryList({u"*.unreadable-*"_s}).isEmpty());

            // Each set rewrites the whole file atomically: the first fields hold the last round
            // begun, the others the round before it, or what the previous load found.
            const int round = run.round();
            QVERIFY(round >= lastRound);
            const Json loaded = appStateFields(run.state);
            // If the round did not advance, the writer never finished its first field, so the
            // newest expected state is the previous load.
            const Json newer = round == lastRound ? previous : fieldsAfterRound(round);
            // If the round advanced by more than one, round - 1 was fully written; otherwise the
            // older state is what the previous load found.
            const Json older = round - 1 > lastRound ? fieldsAfterRound(round - 1) : previous;
            bool stillNewer = true;
            // Once a field stops matching the newer round, every later field must match the older
            // one; e.g. a load at round 5 whose fourth field differs must hold round 4 from there
            // on.
            for (const auto &[name, set] : roundFields) {
                stillNewer = stillNewer && loaded[name] == newer[name];
                QVERIFY2(stillNewer || loaded[name] == older[name],
                         qPrintable(u"seed %1, round %2, field %3"_s.arg(seed).arg(round).arg(name.c_str())));
            }
            previous = loaded;
            lastRound = round;
        }
        // Proves the writer finished at least one round in all the kills.
        QVERIFY(lastRound > 0);
    }
};

// A custom main, so the same executable can run as either the test or the writer.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], writerArgument) == 0)
        return writeUntilKilled(QString::fromLocal8Bit(argv[2]));
    TestAppStateCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_state_crash.moc"

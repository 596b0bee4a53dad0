// Start-up of Tafelo beside an empty Qt Quick window, in the same run: the time from process
// start to the first frame, and resident memory once the first page after the splash shows.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Launch {
    double firstFrameMs = 0;
    double residentMiB = 0;
};

double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts the program offscreen and waits for its log lines: the first frame, then readyLine.
Launch launch(const QString &program, const QByteArray &readyLine) {
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tafelo.*.debug=true"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);

    Launch result;
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    process.start(program);
    process.waitForStarted();
    while (process.state() == QProcess::Running && clock.elapsed() < 20000) {
        process.waitForReadyRead(20);
        output += process.readAll();
        if (result.firstFrameMs == 0 && output.contains("tafelo.startup: first frame"))
            result.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        if (result.firstFrameMs > 0 && output.contains(readyLine)) {
            process.waitForReadyRead(300); // let the page render
            result.residentMiB = residentMiB(process.processId());
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return result;
}

void run(benchmark::State &state, const QString &program, const QByteArray &readyLine) {
    double memory = 0;
    for (auto _ : state) {
        const Launch result = launch(program, readyLine);
        state.SetIterationTime(result.firstFrameMs / 1000.0);
        memory = std::max(memory, result.residentMiB);
    }
    state.counters["resident_MiB"] = memory;
}

void BM_EmptyQuickWindow(benchmark::State &state) {
    run(state, QStringLiteral(EMPTY_WINDOW_BINARY), "tafelo.startup: first frame");
}

void BM_Tafelo(benchmark::State &state) {
    run(state, QStringLiteral(TAFELO_BINARY), "tafelo.router: page on screen");
}

} // namespace

BENCHMARK(BM_EmptyQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Tafelo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The signed-in home page with a full week left alone, beside an empty Qt Quick window left alone
// for the same time in the same run, with each renderer: the CPU time used and the bytes written
// meanwhile (/proc/PID/stat and /proc/PID/io), and whether a lesson changed state in that time
// (which rightly stores the week again). It reports figures and never fails on them.
#include "count_option.h"
#include "private_session.h"
#include "proc_figures.h"
#include "signed_in_home.h"
#include "startup_launch.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Long enough for the page's load notice to have come and gone.
constexpr int settleMs = 6000;

struct Reading {
    double cpuMs = 0;
    WrittenBytes written;
    qsizetype lessonLines = 0;
};

// The marking prints every lesson of the week when a lesson's state changes.
qsizetype lessonLines(const QByteArray &log) {
    return log.count("\"lessonDatetimeStart\"");
}

Reading read(const FollowedStart &start) {
    return {.cpuMs = cpuMs(start.pid()),
            .written = writtenBytes(start.pid()),
            .lessonLines = lessonLines(start.log())};
}

void printRow(const char *name, const Reading &before, const Reading &after, double minutes,
              double residentMiB) {
    std::printf("%-22s %-14.0f %-14.1f %-16lld %-16lld %-14lld %.1f\n", name, after.cpuMs - before.cpuMs,
                (after.cpuMs - before.cpuMs) / minutes,
                (long long)(after.written.toStorage - before.written.toStorage),
                (long long)(after.written.byCalls - before.written.byCalls),
                (long long)(after.lessonLines - before.lessonLines), residentMiB);
}

} // namespace

int main(int argc, char **argv) {
    if (const int restart = restartInPrivateSession(argv))
        return restart;
    QCoreApplication app(argc, argv);
    const int seconds =
        countOption(app, u"seconds"_s, u"Idle time measured with each renderer."_s, u"seconds"_s, u"60"_s);
    const double minutes = seconds / 60.0;

    SignedInHome home;
    if (!home.signIn()) {
        std::fprintf(stderr, "The sign-in run did not come to the home page.\n");
        return 1;
    }
    for (const bool software : {true, false}) {
        QTemporaryDir emptyHome;
        FollowedStart empty(
            freshStartOrder(QStringLiteral(EMPTY_WINDOW_BINARY), firstFrameLine, emptyHome.path(), software));
        FollowedStart page(home.nextStart(software));
        if (!empty.waitUntilSettled(settleMs) || !page.waitUntilSettled(settleMs)) {
            std::fprintf(stderr, "A program did not come to its page:\n%s\n%s\n", empty.log().constData(),
                         page.log().constData());
            continue;
        }
        const Reading emptyBefore = read(empty);
        const Reading pageBefore = read(page);
        page.runFor(seconds * 1000);
        const Reading emptyAfter = read(empty);
        const Reading pageAfter = read(page);

        std::printf("\n%s renderer, %d s idle:\n",
                    software ? "Software (QT_QUICK_BACKEND=software, offscreen)"
                             : "Default (OpenGL, on the run's own X display)",
                    seconds);
        std::printf("%-22s %-14s %-14s %-16s %-16s %-14s %s\n", "program", "CPU (ms)", "CPU (ms/min)",
                    "written (disk)", "written (calls)", "lesson lines", "resident (MiB)");
        printRow("empty window", emptyBefore, emptyAfter, minutes, residentMiB(empty.pid()));
        printRow("home page, full week", pageBefore, pageAfter, minutes, residentMiB(page.pid()));
    }
    std::printf(
        "\n\"written (calls)\" counts the log on its pipe too; \"lesson lines\" above 0 means a lesson "
        "changed state meanwhile, and the week was stored again.\n");
    return 0;
}

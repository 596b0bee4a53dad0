// Start-up of Tafelo beside an empty Qt Quick window, in one run: the time from process start to
// the first frame, and the resident memory once the page shows, for the sign-in page and for the
// signed-in home page with a full week, under Qt Quick's software and its default renderer. The
// launches take turns, so a machine that gets busier weighs on every page alike. It reports
// figures and never fails on them. Beside the empty window, the same window with Qt's share of every
// page (the controls' style, a text, the credential store's libraries) shows what is not ours.
#include "count_option.h"
#include "private_session.h"
#include "signed_in_home.h"
#include "startup_launch.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Page {
    const char *name;
    std::function<Launch(bool software)> start;
    QList<Launch> launches[2]{}; // by renderer: default, software
};

Launch freshStart(const QString &program, const QByteArray &readyLine, bool software) {
    QTemporaryDir home;
    return launch(freshStartOrder(program, readyLine, home.path(), software));
}

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread spread(QList<double> values) {
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.first(), median, values.last()};
}

Spread spreadOf(const QList<Launch> &launches, double Launch::*figure) {
    QList<double> values;
    for (const Launch &launch : launches)
        if (launch.residentMiB > 0)
            values.append(launch.*figure);
    return spread(values);
}

void printRenderer(const QList<Page> &pages, bool software) {
    std::printf("\n%s renderer, min / median / max, ratio of the medians to the empty window (resident "
                "also to the empty window with controls):\n",
                software ? "Software (QT_QUICK_BACKEND=software, offscreen)"
                         : "Default (OpenGL, on the run's own X display)");
    std::printf("%-22s %-26s %-7s %-26s %-7s %-9s %s\n", "page", "first frame (ms)", "ratio",
                "resident (MiB)", "ratio", "controls", "failed");
    const Spread emptyFrame = spreadOf(pages.first().launches[software], &Launch::firstFrameMs);
    const Spread emptyMemory = spreadOf(pages.first().launches[software], &Launch::residentMiB);
    const Spread controlsMemory = spreadOf(pages.at(1).launches[software], &Launch::residentMiB);
    for (const Page &page : pages) {
        const QList<Launch> &launches = page.launches[software];
        const Spread frame = spreadOf(launches, &Launch::firstFrameMs);
        const Spread memory = spreadOf(launches, &Launch::residentMiB);
        const auto failed = std::count_if(launches.begin(), launches.end(),
                                          [](const Launch &launch) { return launch.residentMiB == 0; });
        const QByteArray frames = u"%1 / %2 / %3"_s.arg(frame.min, 0, 'f', 0)
                                      .arg(frame.median, 0, 'f', 0)
                                      .arg(frame.max, 0, 'f', 0)
                                      .toUtf8();
        const QByteArray memories = u"%1 / %2 / %3"_s.arg(memory.min, 0, 'f', 1)
                                        .arg(memory.median, 0, 'f', 1)
                                        .arg(memory.max, 0, 'f', 1)
                                        .toUtf8();
        std::printf("%-22s %-26s %-7.2f %-26s %-7.2f %-9.2f %lld\n", page.name, frames.constData(),
                    emptyFrame.median > 0 ? frame.median / emptyFrame.median : 0.0, memories.constData(),
                    emptyMemory.median > 0 ? memory.median / emptyMemory.median : 0.0,
                    controlsMemory.median > 0 ? memory.median / controlsMemory.median : 0.0,
                    (long long)failed);
    }
}

} // namespace

int main(int argc, char **argv) {
    if (const int restart = restartInPrivateSession(argv))
        return restart;
    QCoreApplication app(argc, argv);
    const int rounds =
        countOption(app, u"launches"_s, u"Launches of each page with each renderer."_s, u"count"_s, u"5"_s);

    QList<Page> pages{
        {"empty window",
         [](bool software) {
             return freshStart(QStringLiteral(EMPTY_WINDOW_BINARY), firstFrameLine, software);
         }},
        {"empty window, controls",
         [](bool software) {
             return freshStart(QStringLiteral(CONTROLS_WINDOW_BINARY), firstFrameLine, software);
         }},
        {"sign-in page",
         [](bool software) {
             return freshStart(QStringLiteral(TAFELO_BINARY), "tafelo.router: page on screen", software);
         }},
    };
    SignedInHome home;
    if (home.signIn())
        pages.append(
            {"home page, full week", [&home](bool software) { return launch(home.nextStart(software)); }});
    else
        std::fprintf(stderr, "The sign-in run did not come to the home page: the home page is left out.\n");

    for (int round = 0; round < rounds; ++round)
        for (const bool software : {true, false})
            for (Page &page : pages) {
                const Launch result = page.start(software);
                if (result.residentMiB == 0)
                    std::fprintf(stderr, "%s did not come to its page:\n%s\n", page.name,
                                 result.log.constData());
                page.launches[software].append(result);
            }

    for (const bool software : {true, false})
        printRenderer(pages, software);
    return 0;
}

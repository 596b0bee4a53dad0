// Long lists beside the sample data: the absences tab with 1,000 absences, the grades tab with 60
// courses of 40 exams each and the exam list of one of those courses. Each page opens in a fresh
// process of its own over the local backend, signed in as the demo student; the time from opening
// it to the first frame that shows its rows, and the resident memory once it settled, are printed
// as ratios to the same page over the sample data. The cases take turns, so a machine that gets
// busier weighs on each alike. It reports figures and never fails on them.
//   bench_long_lists [--launches <count>]
#include "count_option.h"
#include "home_fixture.h"
#include "long_school_data.h"
#include "navigation_window.h"
#include "proc_figures.h"
#include "quick_item_search.h"
#include "vantor/nav/vt_router.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char *name;
    const char *page;
    bool longData;
};

const Case cases[]{
    {"absences, sample", "absences", false}, {"absences, 1,000", "absences", true},
    {"grades, sample", "grades", false},     {"grades, 60 x 40", "grades", true},
    {"exam list, sample", "exams", false},   {"exam list, 40 exams", "exams", true},
};

// Opens the page, then runs the event loop until done() holds after a frame; the time from opening
// it (which may build its rows at once), or -1 after 60 s.
double msToFrameWhere(QQuickWindow *window, const std::function<void()> &open,
                      const std::function<bool()> &done) {
    QElapsedTimer clock;
    clock.start();
    double at = -1;
    const QMetaObject::Connection frames = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (at < 0 && done())
            at = double(clock.nsecsElapsed()) / 1e6;
    });
    open();
    while (at < 0 && clock.elapsed() < 60000) {
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QObject::disconnect(frames);
    return at;
}

// One page in this process: prints "<first frame ms> <resident MiB>".
int measure(const Case &which) {
    HomeViewFixture fixture;
    if (which.longData) {
        growAbsences(fixture.server().state(), 1000);
        growCourses(fixture.server().state(), 60, 40);
    }
    QQmlApplicationEngine engine;
    QQuickWindow *window = openNavigationWindow(engine, {400, 800});
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    VTRouter *router = fixture.services().router();
    const auto shows = [window](const QString &name) {
        return [window, name] { return findVisibleNamed(window->contentItem(), name) != nullptr; };
    };
    double frameMs = -1;
    if (QByteArray(which.page) == "absences") {
        frameMs = msToFrameWhere(
            window, [router] { router->goNamed(u"Absences"_s); }, shows(u"absenceEntry"_s));
    } else {
        frameMs = msToFrameWhere(
            window, [router] { router->goNamed(u"Grades"_s); }, shows(u"courseRow"_s));
        if (QByteArray(which.page) == "exams" && frameMs >= 0) {
            QTest::qWait(500);
            QQuickItem *row = findTappableNamed(window->contentItem(), u"courseRow"_s);
            if (!row)
                return 1;
            frameMs = msToFrameWhere(
                window, [window, row] { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(row)); },
                shows(u"examCard_0"_s));
        }
    }
    if (frameMs < 0)
        return 1;
    QTest::qWait(1000);
    std::printf("%f %f\n", frameMs, residentMiB(QCoreApplication::applicationPid()));
    return 0;
}

struct Figures {
    QList<double> frameMs;
    QList<double> residentMiB;
};

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--case") {
        QGuiApplication app(argc, argv);
        setUpLook();
        return measure(cases[QByteArray(argv[2]).toInt()]);
    }
    QCoreApplication app(argc, argv);
    const int rounds = countOption(app, u"launches"_s, u"Launches of each page."_s, u"count"_s, u"3"_s);
    constexpr int caseCount = int(std::size(cases));
    Figures figures[caseCount];
    for (int round = 0; round < rounds; ++round)
        for (int index = 0; index < caseCount; ++index) {
            QProcess child;
            // The pages' log would bury the figures.
            child.setStandardErrorFile(QProcess::nullDevice());
            child.start(QCoreApplication::applicationFilePath(), {u"--case"_s, QString::number(index)});
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s did not come to its rows\n", cases[index].name);
                continue;
            }
            const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
            figures[index].frameMs.append(values.value(0).toDouble());
            figures[index].residentMiB.append(values.value(1).toDouble());
        }

    std::printf("\nMedians of %d launches at 400x800, offscreen; ratios to the same page over the sample "
                "data:\n",
                rounds);
    std::printf("%-22s %-16s %-7s %-15s %s\n", "page", "first frame (ms)", "ratio", "resident (MiB)",
                "ratio");
    for (int index = 0; index < caseCount; ++index) {
        const int base = index - (cases[index].longData ? 1 : 0);
        const double frame = median(figures[index].frameMs);
        const double memory = median(figures[index].residentMiB);
        const double baseFrame = median(figures[base].frameMs);
        const double baseMemory = median(figures[base].residentMiB);
        std::printf("%-22s %-16.0f %-7.2f %-15.1f %.2f\n", cases[index].name, frame,
                    baseFrame > 0 ? frame / baseFrame : 0.0, memory,
                    baseMemory > 0 ? memory / baseMemory : 0.0);
    }
    return 0;
}

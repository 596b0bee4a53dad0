#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The benchmarks that need Qt's event loop, timers or network run under an application object.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

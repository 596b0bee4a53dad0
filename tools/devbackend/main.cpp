/*
 * Starts the local backend from the command line: reads port, token lifetime and an optional state
 * file, takes the state before listening, prints the base URL on stdout and runs the event loop.
 */
#include "dev_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"tafelo-devbackend"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Local school backend with sample data, for tests and demos."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port on 127.0.0.1 (0: any free port)."_s, u"port"_s,
                                        u"8787"_s);
    const QCommandLineOption lifetimeOption(u"token-lifetime"_s, u"Access token lifetime in seconds."_s,
                                            u"seconds"_s, u"900"_s);
    const QCommandLineOption stateOption(
        u"state"_s, u"Keep written data and sessions in this file between runs (absent: start fresh)."_s,
        u"file"_s);
    parser.addOption(portOption);
    parser.addOption(lifetimeOption);
    parser.addOption(stateOption);
    parser.process(app);

    bool portOk = false;
    bool lifetimeOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const qint64 lifetime = parser.value(lifetimeOption).toLongLong(&lifetimeOk);
    // Port 0 passes and asks for any free port; a lifetime of 0 or below, or text that is no
    // number, exits with 2.
    if (!portOk || port > 65535 || !lifetimeOk || lifetime <= 0) {
        std::fprintf(stderr, "Invalid --port or --token-lifetime\n");
        return 2;
    }

    DevBackendOptions options;
    options.tokenLifetime = std::chrono::seconds(lifetime);
    DevBackend backend(options);
    // The state file is taken before listening, so a stored state is in place for the first
    // request; an unusable file exits with 1.
    if (parser.isSet(stateOption)) {
        if (const std::optional<QString> error = backend.keepStateIn(parser.value(stateOption))) {
            std::fprintf(
                stderr,
                "Cannot use the state file: %s (delete it, or use scripts/run --fresh, to start anew)\n",
                qPrintable(*error));
            return 1;
        }
    }
    if (backend.listenOnLoopback(quint16(port)) == 0) {
        std::fprintf(stderr,
                     "Cannot listen on 127.0.0.1:%u: another program holds the port. Choose another with "
                     "--port, or --port 0 for any free port.\n",
                     port);
        return 1;
    }
    std::printf("Tafelo devbackend listening on %s\n", qPrintable(backend.baseUrl()));
    // Flushed so a process reading stdout through a pipe sees the address at once.
    std::fflush(stdout);
    return app.exec();
}

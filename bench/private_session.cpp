/*
 * Re-executes the benchmark under two helper scripts, using an environment flag to tell the
 * restarted run from the first one, and builds start orders for runs with nothing signed in.
 */
#include "private_session.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

int restartInPrivateSession(char **argv) {
    // The flag is only set by an earlier run of this function, so this process is already inside
    // the private session and should go on.
    if (qEnvironmentVariableIsSet("TAFELO_BENCH_PRIVATE_SESSION"))
        return 0;
    // Set before execv so the replacement process inherits it and does not restart again in a
    // loop.
    qputenv("TAFELO_BENCH_PRIVATE_SESSION", "1");
    std::vector<char *> arguments{const_cast<char *>(SECRET_SERVICE_SCRIPT),
                                  const_cast<char *>(VIRTUAL_DISPLAY_SCRIPT)};
    for (char **argument = argv; *argument; ++argument)
        arguments.push_back(*argument);
    // execv needs the argument array to end with a null pointer.
    arguments.push_back(nullptr);
    execv(SECRET_SERVICE_SCRIPT, arguments.data());
    // execv returns only on failure.
    std::perror("Cannot start " SECRET_SERVICE_SCRIPT);
    return 1;
}

StartOrder freshStartOrder(const QString &program, const QByteArray &readyLine, const QString &home,
                           bool software) {
    StartOrder order{
        .program = program, .environment = startEnvironment(home, software), .readyLine = readyLine};
    // Without a bus at all: an absent address would start one for the X display and wait for it.
    order.environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    return order;
}

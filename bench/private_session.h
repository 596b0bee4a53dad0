#pragma once

#include "startup_launch.h"

// The programs measured need a Secret Service and an X display: a run gets both of its own, so
// no real keyring or screen is touched. Restarts this program inside them once; returns only when
// that cannot be done (the exit code), or 0 when this run already is the restarted one.
int restartInPrivateSession(char **argv);

// Logged by the programs measured on their first frame; also the empty window's ready line.
inline constexpr char firstFrameLine[] = "tafelo.startup: first frame";

// A start with the data folder home and no Secret Service: nobody signed in on this machine.
StartOrder freshStartOrder(const QString &program, const QByteArray &readyLine, const QString &home,
                           bool software);

/*
 * Swaps in a message handler that appends every Qt message to a shared list while a DebugCapture
 * lives, then puts the earlier handler back.
 */
#include "debug_capture.h"

#include <QMutex>

namespace {

// Shared by all instances: a new capture clears what an earlier one collected.
QMutex mutex;
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType, const QMessageLogContext &, const QString &message) {
    QMutexLocker lock(&mutex);
    captured.append(message);
}

} // namespace

DebugCapture::DebugCapture() {
    QMutexLocker lock(&mutex);
    captured.clear();
    previous = qInstallMessageHandler(capture);
}

DebugCapture::~DebugCapture() {
    qInstallMessageHandler(previous);
}

QStringList DebugCapture::messages() const {
    QMutexLocker lock(&mutex);
    return captured;
}

// Counts on a copy taken under the lock.
qsizetype DebugCapture::count(const QString &start) const {
    qsizetype n = 0;
    for (const QString &message : messages())
        if (message.startsWith(start))
            ++n;
    return n;
}

#include "proc_figures.h"

#include <QByteArrayList>
#include <QFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray procFile(qint64 pid, const char *name) {
    QFile file(u"/proc/%1/%2"_s.arg(pid).arg(QLatin1StringView(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number after "<key>:" in a /proc file of "key: value" lines.
qint64 field(const QByteArray &text, const QByteArray &key) {
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

double residentMiB(qint64 pid) {
    return double(field(procFile(pid, "status"), "VmRSS")) / 1024.0;
}

double cpuMs(qint64 pid) {
    // The command name in brackets may hold spaces: the fields are counted after it.
    const QByteArray stat = procFile(pid, "stat");
    const QByteArrayList fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // utime and stime are the 14th and 15th fields; the first after the name is the 3rd.
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

WrittenBytes writtenBytes(qint64 pid) {
    const QByteArray io = procFile(pid, "io");
    return {.toStorage = field(io, "write_bytes"), .byCalls = field(io, "wchar")};
}

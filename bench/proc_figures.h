#pragma once

#include <QtGlobal>

// What the kernel counts for a running process (Linux /proc); 0 where it cannot be read.
double residentMiB(qint64 pid);
// User and system CPU time used so far.
double cpuMs(qint64 pid);

struct WrittenBytes {
    qint64 toStorage = 0; // write_bytes: what reached (or will reach) the disk
    qint64 byCalls = 0;   // wchar: everything passed to write calls, the log on its pipe included
};
WrittenBytes writtenBytes(qint64 pid);

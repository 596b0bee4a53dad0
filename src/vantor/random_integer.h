#pragma once

#include <QRandomGenerator>

// A whole number from 1 to 7, each equally likely; the process-wide generator, seeded by the
// system, unless a test passes its own.
int randomInteger(QRandomGenerator &source = *QRandomGenerator::global());

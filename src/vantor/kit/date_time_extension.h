#pragma once

#include <QDateTime>

// The local start (00:00) and end (23:59:00, not 23:59:59) of a date-time's day.
QDateTime startOfDay(const QDateTime &dateTime);
QDateTime endOfDay(const QDateTime &dateTime);

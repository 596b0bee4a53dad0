/*
 * Both convert to local time first, so the day is the instant's local calendar date.
 */
#include "date_time_extension.h"

QDateTime startOfDay(const QDateTime &dateTime) {
    return QDateTime(dateTime.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

QDateTime endOfDay(const QDateTime &dateTime) {
    return QDateTime(dateTime.toLocalTime().date(), QTime(23, 59), Qt::LocalTime);
}

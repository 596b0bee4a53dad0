#pragma once

#include <QList>

class VTAppState;

// The nine notification options. A stored list shorter than nine (a log-out of an older version
// left an empty one) reads its missing options as their defaults.
QList<bool> defaultNotificationOptions();
QList<bool> notificationOptions(const QList<bool> &stored);
// Stores option index as value, first completing the stored list to nine.
void storeNotificationOption(VTAppState &state, int index, bool value);

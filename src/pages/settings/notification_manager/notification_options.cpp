/*
 * Lays a stored option list over the nine defaults position by position, so an empty list reads as
 * all defaults and entries past nine are dropped.
 */
#include "notification_options.h"

#include "app_state.h"

QList<bool> defaultNotificationOptions() {
    return {true, true, true, true, false, true, true, false, false};
}

QList<bool> notificationOptions(const QList<bool> &stored) {
    QList<bool> options = defaultNotificationOptions();
    for (qsizetype i = 0; i < options.size() && i < stored.size(); ++i)
        options[i] = stored[i];
    return options;
}

void storeNotificationOption(VTAppState &state, int index, bool value) {
    // A stored list of any length but nine, shorter or longer, is rebuilt to nine before the one
    // write.
    if (state.NotificationManagement().size() != defaultNotificationOptions().size())
        state.setNotificationManagement(notificationOptions(state.NotificationManagement()));
    state.updateNotificationManagementAtIndex(index, [value](bool) { return value; });
}

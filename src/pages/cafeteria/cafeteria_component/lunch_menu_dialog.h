#pragma once

#include "app_context.h"
#include "vantor/json/json_value.h"

#include <QCoro/QCoroTask>

// The lunch part of a lesson card's tap, for a lesson whose "isLunchLesson" is true (the card
// has logged its own event): without a "menu" nothing opens; otherwise logs
// "Container_alert_dialog" and shows the lunch menu dialog over the lesson's "menu", closed by a
// tap outside it. Ends when the dialog closes.
QCoro::Task<> showLunchMenuDialog(AppContext context, Json lesson);

#pragma once

#include "vantor/json/json_value.h"

#include <QCoro/QCoroTask>

class VTRouter;

// Shows the lunch menu dialog over a lunch break's "menu" entry, centred and closed by a tap
// outside it; ends when it closes. The lesson card's tap logs its events before calling this.
QCoro::Task<> showLunchMenuDialog(VTRouter *router, Json lunchMenu);

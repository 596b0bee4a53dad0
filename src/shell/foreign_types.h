/*
 * Each gadget here names a core type for the views through QML_FOREIGN, so the core classes stay
 * free of QML macros; QML_UNCREATABLE lets views read objects of these types while only the wiring
 * or the router makes them.
 */
#pragma once

#include "auth/app_state_notifier.h"
#include "vantor/nav/page_arguments.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QtQml/qqml.h>

// The core's services as the views know them; only the wiring creates them.
struct VTRouterForeign {
    Q_GADGET
    QML_FOREIGN(VTRouter)
    QML_NAMED_ELEMENT(VTRouter)
    QML_UNCREATABLE("Created by the application's wiring")
};

struct AppStateNotifierForeign {
    Q_GADGET
    QML_FOREIGN(AppStateNotifier)
    QML_NAMED_ELEMENT(AppStateNotifier)
    QML_UNCREATABLE("Created by the application's wiring")
};

struct SnackBarServiceForeign {
    Q_GADGET
    QML_FOREIGN(SnackBarService)
    QML_NAMED_ELEMENT(SnackBarService)
    QML_UNCREATABLE("Created by the application's wiring")
};

struct PageArgumentsForeign {
    Q_GADGET
    QML_FOREIGN(PageArguments)
    QML_NAMED_ELEMENT(PageArguments)
    QML_UNCREATABLE("Created by the router")
};

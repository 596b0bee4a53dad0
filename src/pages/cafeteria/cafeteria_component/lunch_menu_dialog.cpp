#include "lunch_menu_dialog.h"

#include "vantor/json/json_field.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

QCoro::Task<> showLunchMenuDialog(AppContext context, Json lesson) {
    const Json lunchMenu = getJsonField(lesson, "$.menu");
    if (lunchMenu.is_null())
        co_return;
    context.analytics->logFirebaseEvent(u"Container_alert_dialog"_s);
    // The entry travels as JSON text so that 4 and 4.0 stay apart on the way to the view.
    QVariantMap properties;
    properties.insert(u"lunchMenu"_s, writeJsonText(lunchMenu));
    co_await context.router->showDialog(QUrl(u"qrc:/Tafelo/Pages/CafeteriaComponentWidget.qml"_s), properties,
                                        true);
}

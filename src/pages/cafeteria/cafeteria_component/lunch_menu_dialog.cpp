#include "lunch_menu_dialog.h"

#include "pages/pages.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

QCoro::Task<> showLunchMenuDialog(VTRouter *router, Json lunchMenu) {
    // The entry travels as JSON text so that 4 and 4.0 stay apart on the way to the view.
    QVariantMap properties;
    properties.insert(u"lunchMenu"_s, writeJsonText(lunchMenu));
    co_await router->showDialog(pageView(u"CafeteriaComponentWidget"_s), properties, true);
}

/*
 * Backs the rating dialog's card: each button logs its two events, then opens the backend's rating
 * page or closes the dialog.
 */
#include "rating_component_model.h"

#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

RatingComponentModel::RatingComponentModel(QObject *parent)
    : PageModel(u"RatingComponentWidget"_s, QString(), parent) {}

void RatingComponentModel::rate() const {
    log(u"RATING_COMPONENT_BEWERTEN_BTN_ON_TAP"_s);
    log(u"Button_launch_u_r_l"_s);
    openBackendPage(u"/api/rate?isAndroid=False"_s);
}

void RatingComponentModel::stay(int entryId) const {
    log(u"RATING_COMPONENT_Text_34ioqppq_ON_TAP"_s);
    log(u"Text_close_dialog_drawer_etc"_s);
    // Without a router the tap is only logged.
    if (context().router)
        context().router->closeEntry(entryId);
}

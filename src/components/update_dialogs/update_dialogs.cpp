/*
 * Card models for the two update dialogs; each tap logs two events before it acts.
 */
#include "components/update_dialogs/update_dialogs.h"

#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

UpdateRequiredModel::UpdateRequiredModel(QObject *parent)
    : PageModel(u"UpdateRequiredWidget"_s, QString(), parent) {}

void UpdateRequiredModel::openUpdatePage() const {
    log(u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s);
    log(u"Button_launch_u_r_l"_s);
    openBackendPage(u"/api/update/redirect?isAndroid=False"_s);
}

UpdateSoonModel::UpdateSoonModel(QObject *parent)
    : PageModel(u"UpdateSoonWidget"_s, QString(), parent) {}

void UpdateSoonModel::close(int entryId) const {
    log(u"UPDATE_SOON_COMP_SCHLIESSEN_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    // entryId comes from the view and names the dialog entry that the router closes.
    context().router->closeEntry(entryId);
}

#include "components/update_dialogs/update_dialogs.h"

#include "backend/api_requests/api_calls.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

UpdateNotice updateNoticeFor(const ApiCallResponse &check) {
    if (!succeeded(check))
        return UpdateNotice::None;
    if (UpdateCheckCall::isUpdateRequired(check.decodedBody).value_or(false))
        return UpdateNotice::Required;
    if (UpdateCheckCall::isUpdateSoon(check.decodedBody).value_or(false))
        return UpdateNotice::Soon;
    return UpdateNotice::None;
}

QCoro::Task<> showUpdateDialog(AppContext context, UpdateNotice notice) {
    if (notice == UpdateNotice::None)
        co_return;
    logEvent(context, u"HomePage_alert_dialog"_s);
    const QString view =
        notice == UpdateNotice::Required ? u"UpdateRequiredWidget.qml"_s : u"UpdateSoonWidget.qml"_s;
    co_await context.router->showDialog(QUrl(u"qrc:/Tafelo/Pages/"_s + view), {}, false);
}

UpdateRequiredModel::UpdateRequiredModel(QObject *parent)
    : PageModel(u"UpdateRequiredWidget"_s, QString(), parent) {}

void UpdateRequiredModel::openUpdatePage() const {
    log(u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s);
    log(u"Button_launch_u_r_l"_s);
    if (context().urlLauncher)
        context().urlLauncher->launchExternal(context().backend.baseUrl +
                                              u"/api/update/redirect?isAndroid=False"_s);
}

UpdateSoonModel::UpdateSoonModel(QObject *parent)
    : PageModel(u"UpdateSoonWidget"_s, QString(), parent) {}

void UpdateSoonModel::close(int entryId) const {
    log(u"UPDATE_SOON_COMP_SCHLIESSEN_BTN_ON_TAP"_s);
    log(u"Button_close_dialog_drawer_etc"_s);
    context().router->closeEntry(entryId);
}

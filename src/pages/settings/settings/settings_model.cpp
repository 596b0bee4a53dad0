/*
 * Sets up the shared settings steps for the older settings page by handing the base its own event
 * names. It adds the page's own taps: pushing the notification and parental pages, showing the
 * rating dialog and launching the social profile, and it supplies the fixed disclaimer text. Each
 * tap logs its two events before it acts.
 */
#include "settings_model.h"

#include "pages.h"
#include "vantor/kit/url_launcher.h"
#include "vantor/nav/vt_router.h"

#include <build_config.h>

using namespace Qt::StringLiterals;

// Each entry is the analytics event that one shared step logs; e.g. load logs
// "Settings_backend_call", built from loadPrefix.
SettingsModel::SettingsModel(QObject *parent)
    : SettingsPageModel(u"SettingsWidget"_s, u"Settings"_s,
                        {.opening = u"SETTINGS_PAGE_Settings_ON_INIT_STATE"_s,
                         .loadPrefix = u"Settings"_s,
                         .detailsPrefix = u"updateDetails"_s,
                         .gradeOn = u"SETTINGS_Switch_el7j3m8u_ON_TOGGLE_ON"_s,
                         .gradeOff = u"SETTINGS_Switch_el7j3m8u_ON_TOGGLE_OFF"_s,
                         .timetableOn = u"SETTINGS_Switch_evsw5abp_ON_TOGGLE_ON"_s,
                         .timetableOff = u"SETTINGS_Switch_evsw5abp_ON_TOGGLE_OFF"_s,
                         .feedbackTap = u"SETTINGS_PAGE_Column_b8wjiea1_ON_TAP"_s,
                         .feedbackSheet = u"Column_bottom_sheet"_s,
                         .logOut = u"SETTINGS_PAGE_LOG_OUT_BTN_ON_TAP"_s,
                         .webTap = u"SETTINGS_PAGE_buyMeaCoffee_ON_TAP"_s,
                         .webLaunch = u"buyMeaCoffee_launch_u_r_l"_s},
                        parent) {}

QString SettingsModel::disclaimer() const {
    // A fixed text, which is why the property is CONSTANT and never re-read on changed.
    return u"Sources of Information:\n"
           u"All data displayed in this app is retrieved directly from the respective school's intranet "
           u"system after the student logs in.\n\n"
           u"Disclaimer:\n"
           u"Tafelo is not affiliated with, endorsed by, or connected to the government of the Canton of "
           u"Zurich or any educational authority. It is a private, third-party service developed to "
           u"enhance accessibility for students."_s;
}

void SettingsModel::openNotificationManager() const {
    log(u"SETTINGS_PAGE_Container_nk7wwea8_ON_TAP"_s);
    log(u"Container_navigate_to"_s);
    // The router is used without a null check here, so a context with a router must be set before
    // the tap.
    context().router->pushNamed(u"NotificationManager"_s);
}

void SettingsModel::openParentalAccess() const {
    log(u"SETTINGS_PAGE_Container_1zzijr79_ON_TAP"_s);
    log(u"Container_navigate_to"_s);
    context().router->pushNamed(u"ParentalControl"_s);
}

QCoro::Task<> SettingsModel::ratingTask() {
    log(u"SETTINGS_PAGE_rate_ON_TAP"_s);
    log(u"rate_alert_dialog"_s);
    // The task, and the PendingAction from openRating, finishes only once the dialog closes.
    const QVariant closed = co_await context().router->showDialog(pageView(u"RatingComponentWidget"_s));
}

void SettingsModel::openSocialProfile() const {
    log(u"SETTINGS_PAGE_Column_1wgh0nt4_ON_TAP"_s);
    log(u"Column_launch_u_r_l"_s);
    // Without a launcher the tap is only logged.
    if (context().urlLauncher)
        context().urlLauncher->launchExternal(QString::fromLatin1(BuildConfig::socialProfileAddress));
}

QVariantMap SettingsModel::feedbackSheetProperties() const {
    // Replaces the base's empty map so the sheet opens with tapClearsFocus off.
    return {{u"tapClearsFocus"_s, false}};
}

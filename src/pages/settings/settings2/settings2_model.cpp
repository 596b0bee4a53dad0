/*
 * Sets up the shared settings steps for the settings tab with its own event names. It adds two
 * taps: the parental access entry, handed to the shared helper, and the rating page, opened
 * through the base's web-page path.
 */
#include "settings2_model.h"

#include "parental_access_entry.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

Settings2Model::Settings2Model(QObject *parent)
    : SettingsPageModel(u"Settings2Widget"_s, u"Settings2"_s,
                        {.opening = u"SETTINGS2_PAGE_Settings2_ON_INIT_STATE"_s,
                         .loadPrefix = u"Settings2"_s,
                         .detailsPrefix = u"update"_s,
                         .gradeOn = u"SETTINGS2_Switch_hrz28p1t_ON_TOGGLE_ON"_s,
                         .gradeOff = u"SETTINGS2_Switch_hrz28p1t_ON_TOGGLE_OFF"_s,
                         .timetableOn = u"SETTINGS2_Switch_lrd754b4_ON_TOGGLE_ON"_s,
                         .timetableOff = u"SETTINGS2_Switch_lrd754b4_ON_TOGGLE_OFF"_s,
                         .feedbackTap = u"SETTINGS2_PAGE_contentView_1_ON_TAP"_s,
                         .feedbackSheet = u"contentView_1_bottom_sheet"_s,
                         .logOut = u"SETTINGS2_PAGE_LOG_OUT_BTN_ON_TAP"_s,
                         .webTap = u"SETTINGS2_PAGE_contentView_1_ON_TAP"_s,
                         .webLaunch = u"contentView_1_launch_u_r_l"_s},
                        parent) {}

QCoro::Task<> Settings2Model::parentalAccessTask() {
    // The global-scope call reaches the free function, not this class's openParentalAccess member
    // of the same name.
    co_await ::openParentalAccess(context(), this);
}

void Settings2Model::openRatingPage() const {
    // Going through openWebPage logs the tab's webTap and webLaunch events before the page opens.
    openWebPage(u"/api/rate?isAndroid=False"_s);
}

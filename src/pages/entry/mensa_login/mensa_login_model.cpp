/*
 * Handles the two buttons of the cafeteria entry page. One shows a school's menu without signing
 * in, and the other moves on to the student sign-in page; each logs its tap events before it acts.
 */
#include "pages/entry/mensa_login/mensa_login_model.h"

#include "app_state.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

MensaLoginModel::MensaLoginModel(QObject *parent)
    : EntryPageModel(u"MensaLoginWidget"_s, u"MensaLogin"_s, u"MENSA_LOGIN_PAGE_Text_28zyynn6_ON_TAP"_s,
                     parent) {}

void MensaLoginModel::viewMenu() {
    log(u"MENSA_LOGIN_PAGE_ANSEHEN_BTN_ON_TAP"_s);
    const std::optional<QString> school = schoolValue();
    if (!school)
        return;
    log(u"Button_update_app_state"_s);
    // The school goes into the app state before navigating, and the menu page also receives it as
    // its "school" route value.
    context().appState->setPreviousSchool(*school);
    rebuild();
    log(u"Button_navigate_to"_s);
    context().router->pushNamed(u"MensaMenu2OnlyMensa"_s, {{u"school"_s, *school}});
}

void MensaLoginModel::openStudentSignIn() {
    log(u"MENSA_LOGIN_INTRANET_LOGIN_BTN_ON_TAP"_s);
    log(u"Button_navigate_to"_s);
    context().router->pushNamed(u"Login"_s);
}

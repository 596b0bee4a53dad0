/*
 * Builds Settings2Model for the tab and SettingsModel for the older page, gives it the fixture's
 * context and starts it before handing it back.
 */
#include "settings_test_support.h"

#include "page_fixture.h"
#include "settings2_model.h"
#include "settings_model.h"

std::unique_ptr<SettingsPageModel> startSettingsPage(SettingsPage page, PageFixture &fixture) {
    std::unique_ptr<SettingsPageModel> model;
    if (page == SettingsPage::Tab)
        model = std::make_unique<Settings2Model>();
    else
        model = std::make_unique<SettingsModel>();
    model->setContext(fixture.context());
    model->start();
    return model;
}

#pragma once

#include "settings_page_model.h"

#include <memory>

class PageFixture;

// The settings tab or the older settings page, started over the fixture's services.
enum class SettingsPage { Tab, Older };
std::unique_ptr<SettingsPageModel> startSettingsPage(SettingsPage page, PageFixture &fixture);

/*
 * Provides the app-wide colour and text-style singleton for QML along with the persisted theme
 * mode. The first instance built with a store becomes the shared one that create hands to QML;
 * without one, QML gets a fresh theme with no store. The mode is read from the store once, at
 * construction, as a boolean entry and written back on every change, with system mode removing the
 * entry. isDark resolves system mode by asking the platform.
 */
#include "vantor_theme.h"

#include "vantor/storage/preferences_store.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {
const QString kThemeModeKey = u"__theme_mode__"_s;
VantorTheme *s_instance = nullptr;

// Returns nullopt only when the key is absent; a present entry of another type still yields
// whatever value<T>() converts it to.
template <typename T> std::optional<T> entry(const QVariantMap &map, const QString &key) {
    const auto found = map.constFind(key);
    return found == map.constEnd() ? std::nullopt : std::optional<T>(found->value<T>());
}
} // namespace

DeviceSize getDeviceSize(double windowWidth) {
    // Width thresholds: below 479 is mobile, below 991 is tablet, anything else is desktop, so 600
    // counts as tablet.
    if (windowWidth < 479)
        return DeviceSize::mobile;
    if (windowWidth < 991)
        return DeviceSize::tablet;
    return DeviceSize::desktop;
}

QString deviceSizeText(DeviceSize size) {
    switch (size) {
    case DeviceSize::mobile:
        return u"DeviceSize.mobile"_s;
    case DeviceSize::tablet:
        return u"DeviceSize.tablet"_s;
    case DeviceSize::desktop:
        break;
    }
    return u"DeviceSize.desktop"_s;
}

bool platformPrefersDark() {
#ifdef Q_OS_WIN
    // On Windows the per-user AppsUseLightTheme value decides, and a missing value defaults to 1,
    // meaning light.
    const QSettings personalize(
        u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"_s,
        QSettings::NativeFormat);
    return personalize.value(u"AppsUseLightTheme"_s, 1).toInt() == 0;
#else
    // Elsewhere the palette's window colour decides: a lightness under 128 out of 255 counts as
    // dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
#endif
}

VantorTheme::VantorTheme(PreferencesStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_themeMode(loadThemeMode(store)) {
    // Only the first store-backed theme registers; later ones are never shared.
    if (store && !s_instance)
        s_instance = this;
}

VantorTheme::~VantorTheme() {
    if (s_instance == this)
        s_instance = nullptr;
}

VantorTheme *VantorTheme::create(QQmlEngine *, QJSEngine *) {
    // Views loaded without the application's wiring (tests, the gallery) get a theme that
    // follows the system and stores nothing.
    if (!s_instance)
        return new VantorTheme;
    // Keeps the QML engine from deleting the shared instance, which the C++ side owns.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

VantorTheme::ThemeMode VantorTheme::loadThemeMode(const PreferencesStore *store) {
    if (!store)
        return ThemeMode::System;
    const auto stored = store->value(kThemeModeKey);
    // A missing entry or a non-bool value falls back to system mode.
    if (!stored || !std::holds_alternative<bool>(*stored))
        return ThemeMode::System;
    return std::get<bool>(*stored) ? ThemeMode::Dark : ThemeMode::Light;
}

void VantorTheme::saveThemeMode(PreferencesStore *store, ThemeMode mode) {
    if (!store)
        return;
    if (mode == ThemeMode::System)
        store->remove(kThemeModeKey);
    else
        store->setValue(kThemeModeKey, mode == ThemeMode::Dark);
}

// System mode asks the platform again on every read.
bool VantorTheme::isDark() const {
    switch (m_themeMode) {
    case ThemeMode::Light:
        return false;
    case ThemeMode::Dark:
        return true;
    case ThemeMode::System:
        break;
    }
    return platformPrefersDark();
}

void VantorTheme::setThemeMode(ThemeMode mode) {
    // Always stores and emits, even when the mode is unchanged.
    m_themeMode = mode;
    saveThemeMode(m_store, mode);
    emit themeChanged();
}

VantorTextStyle VantorTheme::overrideStyle(const VantorTextStyle &style, const QVariantMap &change) {
    // Keys missing from change become empty optionals, while useDownloadableFont is always passed
    // as a plain bool, false when absent.
    return TextStyleHelper::override(
        style, {
                   .fontFamily = entry<QString>(change, u"fontFamily"_s),
                   .color = entry<QColor>(change, u"color"_s),
                   .fontSize = entry<int>(change, u"fontSize"_s),
                   .fontWeight = entry<int>(change, u"fontWeight"_s),
                   .italic = entry<bool>(change, u"italic"_s),
                   .underline = entry<bool>(change, u"underline"_s),
                   .useDownloadableFont = change.value(u"useDownloadableFont"_s).toBool(),
               });
}

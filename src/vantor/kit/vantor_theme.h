#pragma once

#include "text_style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PreferencesStore;
class QJSEngine;
class QQmlEngine;

// The window's width class, by its width in logical pixels.
enum class DeviceSize { mobile, tablet, desktop };
DeviceSize getDeviceSize(double windowWidth);
// "DeviceSize.tablet"
QString deviceSizeText(DeviceSize size);

// Whether the platform asks applications for a dark look.
bool platformPrefersDark();

// The application's own look: the colour roles and text styles every view asks for by name, and
// the user's theme mode. Light and dark carry the same roles; the mode switches only the
// controls' base theme (see dark).
class VantorTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor alternate MEMBER m_alternate CONSTANT)
    Q_PROPERTY(QColor primaryText MEMBER m_primaryText CONSTANT)
    Q_PROPERTY(QColor secondaryText MEMBER m_secondaryText CONSTANT)
    Q_PROPERTY(QColor primaryBackground MEMBER m_primaryBackground CONSTANT)
    Q_PROPERTY(QColor secondaryBackground MEMBER m_secondaryBackground CONSTANT)
    Q_PROPERTY(QColor accent1 MEMBER m_accent1 CONSTANT)
    Q_PROPERTY(QColor accent2 MEMBER m_accent2 CONSTANT)
    Q_PROPERTY(QColor accent3 MEMBER m_accent3 CONSTANT)
    Q_PROPERTY(QColor accent4 MEMBER m_accent4 CONSTANT)
    Q_PROPERTY(QColor success MEMBER m_success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER m_warning CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor info MEMBER m_info CONSTANT)
    Q_PROPERTY(VantorTextStyle displaySmall MEMBER m_displaySmall CONSTANT)
    Q_PROPERTY(VantorTextStyle headlineMedium MEMBER m_headlineMedium CONSTANT)
    Q_PROPERTY(VantorTextStyle headlineSmall MEMBER m_headlineSmall CONSTANT)
    Q_PROPERTY(VantorTextStyle titleLarge MEMBER m_titleLarge CONSTANT)
    Q_PROPERTY(VantorTextStyle titleMedium MEMBER m_titleMedium CONSTANT)
    Q_PROPERTY(VantorTextStyle titleSmall MEMBER m_titleSmall CONSTANT)
    Q_PROPERTY(VantorTextStyle labelLarge MEMBER m_labelLarge CONSTANT)
    Q_PROPERTY(VantorTextStyle labelMedium MEMBER m_labelMedium CONSTANT)
    Q_PROPERTY(VantorTextStyle labelSmall MEMBER m_labelSmall CONSTANT)
    Q_PROPERTY(VantorTextStyle bodyLarge MEMBER m_bodyLarge CONSTANT)
    Q_PROPERTY(VantorTextStyle bodyMedium MEMBER m_bodyMedium CONSTANT)
    Q_PROPERTY(VantorTextStyle bodySmall MEMBER m_bodySmall CONSTANT)
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY themeChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)

public:
    enum class ThemeMode { System, Light, Dark };
    Q_ENUM(ThemeMode)

    // The red of a failure, for controls that show one without a theme at hand.
    static constexpr QRgb errorRgb = 0xFFE65454;

    // store: where the theme mode lives; none keeps the system mode and stores nothing.
    explicit VantorTheme(PreferencesStore *store = nullptr, QObject *parent = nullptr);
    ~VantorTheme() override;

    static VantorTheme *create(QQmlEngine *, QJSEngine *);

    // The stored mode: no entry (or no store) is system, true is dark, false is light.
    static ThemeMode loadThemeMode(const PreferencesStore *store);
    // System removes the entry; light and dark store the flag. Nothing without a store.
    static void saveThemeMode(PreferencesStore *store, ThemeMode mode);

    ThemeMode themeMode() const { return m_themeMode; }
    // The base theme in force: the mode's, or the platform's for system.
    bool isDark() const;
    // Stores the mode and switches the window's base theme at once.
    Q_INVOKABLE void setThemeMode(VantorTheme::ThemeMode mode);

    Q_INVOKABLE static QString deviceSizeOf(qreal windowWidth) {
        return deviceSizeText(getDeviceSize(windowWidth));
    }

    // TextStyleHelper::override for views. change holds any of fontFamily, color, fontSize,
    // fontWeight, italic, underline and useDownloadableFont.
    Q_INVOKABLE static VantorTextStyle overrideStyle(const VantorTextStyle &style, const QVariantMap &change);

signals:
    void themeChanged();

private:
    PreferencesStore *m_store;
    ThemeMode m_themeMode;
    QColor m_primary = QColor::fromRgba(0xFFCE035F);
    QColor m_secondary = QColor::fromRgba(0xFFD43EED);
    QColor m_tertiary = QColor::fromRgba(0xFF02FFF4);
    QColor m_alternate = QColor::fromRgba(0xFF262D34);
    QColor m_primaryText = QColor::fromRgba(0xFFFFFFFF);
    QColor m_secondaryText = QColor::fromRgba(0xFF95A1AC);
    QColor m_primaryBackground = QColor::fromRgba(0xFF14181B);
    QColor m_secondaryBackground = QColor::fromRgba(0xFF1A1F24);
    QColor m_accent1 = QColor::fromRgba(0x4CCE035F);
    QColor m_accent2 = QColor::fromRgba(0x4DD43EED);
    QColor m_accent3 = QColor::fromRgba(0x4C02FFF4);
    QColor m_accent4 = QColor::fromRgba(0xCD14181B);
    QColor m_success = QColor::fromRgba(0xFF39D2C0);
    QColor m_warning = QColor::fromRgba(0xFFC96F46);
    QColor m_error = QColor::fromRgba(errorRgb);
    QColor m_info = QColor::fromRgba(0xFFFFFFFF);
    VantorTextStyle m_displaySmall = robotoStyle(34, m_primaryText);
    VantorTextStyle m_headlineMedium = robotoStyle(28, m_primaryText);
    VantorTextStyle m_headlineSmall = robotoStyle(20, m_primaryText);
    VantorTextStyle m_titleLarge = robotoStyle(22, m_primaryText);
    VantorTextStyle m_titleMedium = robotoStyle(16, m_info);
    VantorTextStyle m_titleSmall = robotoStyle(14, m_info);
    VantorTextStyle m_labelLarge = robotoStyle(16, m_secondaryText);
    VantorTextStyle m_labelMedium = robotoStyle(14, m_secondaryText);
    VantorTextStyle m_labelSmall = robotoStyle(12, m_secondaryText);
    VantorTextStyle m_bodyLarge = robotoStyle(16, m_primaryText);
    VantorTextStyle m_bodyMedium = robotoStyle(14, m_primaryText);
    VantorTextStyle m_bodySmall = robotoStyle(12, m_primaryText);
};

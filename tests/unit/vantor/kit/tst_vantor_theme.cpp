/*
 * Checks VantorTheme: how window width maps to a device size, that both light and dark mode carry
 * the same colour roles, the named text styles, how TextStyleHelper::override and overrideStyle
 * derive a style, how the theme mode is kept in a PreferencesStore, and how System mode follows
 * the application palette. The persistence test opens a new store on the same temporary folder in
 * separate scopes, so each load reads what the previous scope wrote.
 */
#include "vantor/kit/vantor_theme.h"
#include "vantor/storage/preferences_store.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestVantorTheme : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a width with the device size expected for it. Below 479 is mobile, even at
    // 478.9, so fractional widths are not rounded up. From 479 to 990 is tablet, and 991 and above
    // is desktop.
    void deviceSizeFollowsTheWindowWidth_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("size");
        QTest::newRow("0") << 0.0 << u"DeviceSize.mobile"_s;
        QTest::newRow("478") << 478.0 << u"DeviceSize.mobile"_s;
        QTest::newRow("478.9") << 478.9 << u"DeviceSize.mobile"_s;
        QTest::newRow("479") << 479.0 << u"DeviceSize.tablet"_s;
        QTest::newRow("990") << 990.0 << u"DeviceSize.tablet"_s;
        QTest::newRow("991") << 991.0 << u"DeviceSize.desktop"_s;
        QTest::newRow("1920") << 1920.0 << u"DeviceSize.desktop"_s;
    }
    void deviceSizeFollowsTheWindowWidth() {
        QFETCH(double, width);
        QFETCH(QString, size);
        QCOMPARE(VantorTheme::deviceSizeOf(width), size);
    }

    void lightAndDarkCarryTheSameRoles() {
        VantorTheme theme;
        theme.setThemeMode(VantorTheme::ThemeMode::Dark);
        QVERIFY(theme.isDark());
        // QColor::rgba gives ARGB with alpha in the top byte, so these compare transparency as
        // well as colour.
        QCOMPARE(theme.property("primary").value<QColor>().rgba(), 0xFFCE035Fu);
        QCOMPARE(theme.property("accent2").value<QColor>().rgba(), 0x4DD43EEDu);
        QCOMPARE(theme.property("accent4").value<QColor>().rgba(), 0xCD14181Bu);
        theme.setThemeMode(VantorTheme::ThemeMode::Light);
        QVERIFY(!theme.isDark());
        // The primary colour is the same in both modes.
        QCOMPARE(theme.property("primary").value<QColor>().rgba(), 0xFFCE035Fu);
    }

    void textStyles_data() {
        // Role names are bytes because they are looked up as QObject property names.
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("bodyMedium") << "bodyMedium"_ba << 14 << 0xFFFFFFFFu;
        QTest::newRow("labelSmall") << "labelSmall"_ba << 12 << 0xFF95A1ACu;
        QTest::newRow("titleMedium is info") << "titleMedium"_ba << 16 << 0xFFFFFFFFu;
        QTest::newRow("displaySmall") << "displaySmall"_ba << 34 << 0xFFFFFFFFu;
        QTest::newRow("labelLarge") << "labelLarge"_ba << 16 << 0xFF95A1ACu;
    }
    void textStyles() {
        QFETCH(QByteArray, role);
        QFETCH(int, pixelSize);
        QFETCH(QRgb, color);
        VantorTheme theme;
        // Each role property holds a VantorTextStyle. Every role tested uses Roboto at normal
        // weight, and they differ only in size and colour.
        const auto style = theme.property(role.constData()).value<VantorTextStyle>();
        QCOMPARE(style.font.family(), u"Roboto"_s);
        QCOMPARE(style.font.pixelSize(), pixelSize);
        QCOMPARE(style.font.weight(), QFont::Normal);
        QCOMPARE(style.color.rgba(), color);
    }

    void overrideDerivesAPageStyle() {
        VantorTheme theme;
        const auto headlineSmall = theme.property("headlineSmall").value<VantorTextStyle>();

        const auto sized =
            TextStyleHelper::override(headlineSmall, {.fontSize = 15, .useDownloadableFont = true});
        QCOMPARE(sized.font.family(), u"Roboto"_s);
        QCOMPARE(sized.font.pixelSize(), 15);
        QCOMPARE(sized.font.weight(), QFont::Normal);
        QCOMPARE(sized.color.rgba(), 0xFFFFFFFFu);
        QCOMPARE(sized.font.letterSpacing(), 0.0);

        const auto bold =
            TextStyleHelper::override(headlineSmall, {.fontWeight = 600, .useDownloadableFont = true});
        // A weight of 600 maps to QFont::DemiBold, and the size stays at headlineSmall's 20.
        QCOMPARE(bold.font.weight(), QFont::DemiBold);
        QCOMPARE(bold.font.pixelSize(), 20);

        // Without the font service the style is copied with the given values.
        const auto recoloured = TextStyleHelper::override(
            headlineSmall, {.fontFamily = u"Roboto"_s, .color = QColor(0xE6, 0x54, 0x54), .underline = true});
        QCOMPARE(recoloured.color, QColor(0xE6, 0x54, 0x54));
        QCOMPARE(recoloured.font.pixelSize(), 20);
        QVERIFY(recoloured.font.underline());

        // A size of 0 hides the text; the font keeps a size it can hold.
        const auto hidden =
            TextStyleHelper::override(headlineSmall, {.fontSize = 0, .useDownloadableFont = true});
        QVERIFY(hidden.hidesText);
        // With size 0, hidesText is set, but the font keeps headlineSmall's 20 px, since a font
        // cannot hold a size of 0.
        QCOMPARE(hidden.font.pixelSize(), 20);
        QVERIFY(!sized.hidesText);

        // A font-service style drops a decoration that is not asked for again.
        QVERIFY(!TextStyleHelper::override(recoloured, {.useDownloadableFont = true}).font.underline());

        const auto fromView = VantorTheme::overrideStyle(
            headlineSmall,
            {{u"fontSize"_s, 15}, {u"color"_s, u"#95A1AC"_s}, {u"useDownloadableFont"_s, true}});
        QCOMPARE(fromView.font.pixelSize(), 15);
        QCOMPARE(fromView.color.rgba(), 0xFF95A1ACu);
    }

    void themeModeIsStoredAndRestored() {
        // The folder is deleted when the test ends, so each run starts with no stored mode.
        QTemporaryDir folder;
        {
            PreferencesStore store(folder.path());
            store.load();
            VantorTheme theme(&store);
            // A fresh store has no mode stored, so the theme starts in System mode.
            QCOMPARE(theme.themeMode(), VantorTheme::ThemeMode::System);
            QSignalSpy changed(&theme, &VantorTheme::themeChanged);
            theme.setThemeMode(VantorTheme::ThemeMode::Dark);
            QCOMPARE(changed.count(), 1);
            QVERIFY(theme.isDark());
            // Dark is stored as true under the mode key, and one themeChanged is emitted.
            QVERIFY(store.value(u"__theme_mode__"_s) == PreferenceValue(true));
        }
        {
            PreferencesStore store(folder.path());
            store.load();
            VantorTheme theme(&store);
            QCOMPARE(theme.themeMode(), VantorTheme::ThemeMode::Dark);
            theme.setThemeMode(VantorTheme::ThemeMode::Light);
            // Reopened, the store restores Dark, and choosing Light stores false.
            QVERIFY(store.value(u"__theme_mode__"_s) == PreferenceValue(false));
        }
        {
            PreferencesStore store(folder.path());
            store.load();
            VantorTheme theme(&store);
            QCOMPARE(theme.themeMode(), VantorTheme::ThemeMode::Light);
            theme.setThemeMode(VantorTheme::ThemeMode::System);
            // Choosing System removes the key, so a later load falls back to System.
            QVERIFY(!store.contains(u"__theme_mode__"_s));
        }
        PreferencesStore store(folder.path());
        store.load();
        QCOMPARE(VantorTheme::loadThemeMode(&store), VantorTheme::ThemeMode::System);
    }

    void withoutAStoreTheModeIsSystemAndNothingIsStored() {
        // With no store, loading gives System and saving is ignored, yet a theme without a store
        // still changes mode in memory.
        QCOMPARE(VantorTheme::loadThemeMode(nullptr), VantorTheme::ThemeMode::System);
        VantorTheme::saveThemeMode(nullptr, VantorTheme::ThemeMode::Dark); // no effect, no crash
        VantorTheme theme;
        theme.setThemeMode(VantorTheme::ThemeMode::Dark);
        QVERIFY(theme.isDark());
    }

    void systemModeFollowsThePlatform() {
        VantorTheme theme;
        // In System mode, isDark follows the Window colour of the application palette. A dark grey
        // window reads as dark and a light grey one as light, and the same theme object follows
        // each palette change.
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QGuiApplication::setPalette(dark);
        QVERIFY(theme.isDark());
        QPalette light;
        light.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        QGuiApplication::setPalette(light);
        QVERIFY(!theme.isDark());
    }
};

QTEST_MAIN(TestVantorTheme)
#include "tst_vantor_theme.moc"

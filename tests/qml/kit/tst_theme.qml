import QtQuick
import QtTest
import Tafelo.Kit

TestCase {
    name: "VantorTheme"

    function test_deviceSize_data() {
        return [
            {tag: "478", width: 478, size: "DeviceSize.mobile"},
            {tag: "479", width: 479, size: "DeviceSize.tablet"},
            {tag: "990", width: 990, size: "DeviceSize.tablet"},
            {tag: "991", width: 991, size: "DeviceSize.desktop"}
        ];
    }
    function test_deviceSize(data) {
        compare(VantorTheme.deviceSizeOf(data.width), data.size);
    }

    function test_darkSwitchesOnlyTheBaseTheme() {
        VantorTheme.setThemeMode(VantorTheme.Dark);
        verify(VantorTheme.dark);
        const primary = VantorTheme.primary;
        VantorTheme.setThemeMode(VantorTheme.Light);
        verify(!VantorTheme.dark);
        compare(VantorTheme.primary, primary);
    }
}

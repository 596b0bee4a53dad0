import QtQuick
import QtQuick.Window
import Tafelo.Kit

// Shown while the application is starting.
Rectangle {
    id: splash

    color: VantorTheme.primaryBackground

    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.5, 240)
        height: width
        fillMode: Image.PreserveAspectFit
        // Decoded at the largest size it shows, and only while it shows: the file is far larger.
        sourceSize.width: 240 * Screen.devicePixelRatio
        sourceSize.height: 240 * Screen.devicePixelRatio
        source: splash.visible ? "qrc:/assets/images/logo_w3_outline_transparent.png" : ""
    }
}

import QtQuick

// Shown while the application is starting.
Rectangle {
    color: "#14181B"

    Image {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.5, 240)
        height: width
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/logo_w3_outline_transparent.png"
    }
}

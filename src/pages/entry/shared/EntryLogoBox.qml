import QtQuick
import Qt5Compat.GraphicalEffects

// The logo in its dark box; the image is clipped to rounder corners than the box.
Rectangle {
    id: box

    property real size: 100

    implicitWidth: size
    implicitHeight: size
    color: "#2C2C34"
    radius: 16

    Image {
        id: logo
        anchors.fill: parent
        visible: false
        source: "qrc:/assets/images/TafeloLoginIcon.png"
        sourceSize.width: box.size * 2
        sourceSize.height: box.size * 2
        fillMode: Image.PreserveAspectCrop
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        visible: false
        radius: 24
    }

    OpacityMask {
        anchors.fill: parent
        source: logo
        maskSource: mask
    }
}

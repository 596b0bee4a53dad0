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
        anchors.fill: parent
        source: "qrc:/assets/images/TafeloLoginIcon.png"
        sourceSize: Qt.size(box.size * 2, box.size * 2)
        fillMode: Image.PreserveAspectCrop
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: box.size
                height: box.size
                radius: 24
            }
        }
    }
}

import QtQuick
import Qt5Compat.GraphicalEffects

// The filled, rounded and outlined shape of a kit control, with its shadow and the light
// overlay that shows hover and press.
Item {
    id: shape

    property color color: "transparent"
    property real radius: 0
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real elevation: 0
    property bool hovered: false
    property bool pressed: false

    DropShadow {
        anchors.fill: fill
        source: fill
        visible: shape.elevation > 0
        verticalOffset: shape.elevation / 2
        radius: shape.elevation * 2
        samples: 17
        color: "#60000000"
    }

    Rectangle {
        id: fill
        anchors.fill: parent
        color: shape.color
        radius: shape.radius
        border.color: shape.borderColor
        border.width: shape.borderWidth
    }

    Rectangle {
        anchors.fill: parent
        radius: shape.radius
        color: "white"
        opacity: shape.pressed ? 0.16 : shape.hovered ? 0.06 : 0
    }
}

import QtQuick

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

    // The shadow falls from the fill: a see-through fill casts a lighter one.
    SoftShadow {
        anchors.fill: parent
        visible: shape.elevation > 0
        blurRadius: shape.elevation * 2
        cornerRadius: shape.radius
        verticalOffset: shape.elevation / 2
        strength: 0x60 / 255 * shape.color.a
    }

    Rectangle {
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

import QtQuick

// The logo in its dark box with rounded corners. The logo's outer band is the box's own colour,
// so only its inner part is drawn, inset just enough to stay inside the box's corners: the
// rounded look needs no mask.
Rectangle {
    id: box

    property real size: 100
    // The depth of the box's corner cut along a side, rounded up.
    readonly property real inset: Math.ceil(radius * (1 - Math.SQRT1_2))
    // The logo is decoded at twice the box's size, as before.
    readonly property real scaleOfSource: 2

    implicitWidth: size
    implicitHeight: size
    color: "#2C2C34"
    radius: 16

    Image {
        x: box.inset
        y: box.inset
        width: box.width - 2 * box.inset
        height: box.height - 2 * box.inset
        source: "qrc:/assets/images/TafeloLoginIcon.png"
        sourceSize.width: box.size * box.scaleOfSource
        sourceSize.height: box.size * box.scaleOfSource
        sourceClipRect: Qt.rect(box.inset * box.scaleOfSource, box.inset * box.scaleOfSource,
                                width * box.scaleOfSource, height * box.scaleOfSource)
    }
}

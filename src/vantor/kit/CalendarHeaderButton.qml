import QtQuick
import QtQuick.Controls

// A round, flat header button showing one icon glyph.
RoundButton {
    id: button

    property string glyph
    property color iconColor: "#95A1AC"

    flat: true
    padding: 10
    radius: 100
    contentItem: Text {
        text: button.glyph
        color: button.iconColor
        font.family: "Material Icons"
        font.pixelSize: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

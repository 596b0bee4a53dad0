import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A round, flat header button showing one icon glyph; `text` (not drawn) names it for assistive
// programs.
RoundButton {
    id: button

    property string glyph
    property color iconColor: VantorTheme.secondaryText

    flat: true
    padding: 10
    // The icon with 10 around it and nothing more: no room of the control's own style.
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    implicitWidth: 44
    implicitHeight: 44
    radius: 100
    Accessible.name: text
    Accessible.onPressAction: clicked()
    KeyActivation.onActivated: clicked()

    FocusFrame {
        cornerRadius: button.width / 2
    }
    contentItem: Text {
        text: button.glyph
        color: button.iconColor
        font.family: "Material Icons"
        font.pixelSize: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick
import Tafelo.Kit

// The outline around its parent while the keyboard has brought the focus to the control.
Rectangle {
    // The control whose focus it shows: its parent, or the control its parent is drawn for.
    property Item control: parent
    // The parent's corner radius; the outline follows it at its distance.
    property real cornerRadius: 8

    anchors.fill: parent
    anchors.margins: -3
    z: 1
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: VantorTheme.primaryText
    visible: control.KeyActivation.focusShown
    Accessible.ignored: true
}

import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A plain one-line field of the excuse sheet, named by its label on the accessibility bus.
TextField {
    id: field

    property string label

    font: VantorTheme.bodyMedium.font
    color: VantorTheme.primaryText
    placeholderTextColor: VantorTheme.secondaryText
    selectByMouse: true
    leftPadding: 12
    rightPadding: 12
    Accessible.name: label
    EnterKey.type: Qt.EnterKeyDone

    background: Rectangle {
        color: VantorTheme.primaryBackground
        radius: 8
        border.width: 1
        border.color: field.activeFocus ? VantorTheme.primary : VantorTheme.alternate
    }
}

import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A text field of the sign-in pages: label, 24 of inner space, a border that turns primary
// while focused.
TextField {
    id: field

    property string label
    // Room at the end for an icon.
    property real endSpace: 0
    // A password: the accessibility bus gets the field's name and role, never its text. Nothing
    // here may touch the Accessible properties: that would make the field's accessible
    // interface before a page could set this (the field names itself after its label).
    property bool secretText: false

    padding: 24
    rightPadding: 24 + endSpace
    placeholderText: label
    placeholderTextColor: VantorTheme.secondaryText
    font: VantorTheme.bodyMedium.font
    color: VantorTheme.primaryText
    selectByMouse: true

    background: Rectangle {
        color: "#1A1F24"
        radius: 12
        border.width: 2
        border.color: field.activeFocus ? VantorTheme.primary : VantorTheme.alternate
    }
}

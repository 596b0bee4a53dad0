import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A text field of the sign-in pages: label, 24 of inner space, a border that turns primary
// while focused. The label rests where the text goes while the field is empty and unfocused,
// and otherwise stays visible, smaller, above the text.
TextField {
    id: field

    property string label
    // Room at the end for an icon.
    property real endSpace: 0
    // A password: the accessibility bus gets the field's name and role, never its text. Nothing
    // here may touch the Accessible properties: that would make the field's accessible
    // interface before a page could set this. A plain field's page names it after its label.
    property bool secretText: false
    readonly property bool labelFloats: text.length > 0 || preeditText.length > 0 || activeFocus

    // 24 on every side; the controls' style sets its own top and bottom otherwise.
    leftPadding: 24
    topPadding: 24
    bottomPadding: 24
    rightPadding: 24 + endSpace
    font: VantorTheme.bodyMedium.font
    color: VantorTheme.primaryText
    selectByMouse: true

    background: Rectangle {
        color: VantorTheme.secondaryBackground
        radius: 12
        border.width: 2
        border.color: field.activeFocus ? VantorTheme.primary : VantorTheme.alternate
    }

    FloatingLabel {
        x: field.leftPadding
        restingY: field.topPadding
        floats: field.labelFloats
        text: field.label
        font: VantorTheme.labelMedium.font
        color: VantorTheme.labelMedium.hasColor ? VantorTheme.labelMedium.color : VantorTheme.secondaryText
    }
}

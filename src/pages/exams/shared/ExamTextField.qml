import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// A dense one-line field of the exam and course forms, filled dark, with a white cursor. Its hint
// names it; a field with a label keeps the label above its text and shows the hint only while
// it is empty and focused.
TextField {
    id: field

    property string hint
    property string label
    readonly property bool labelled: label !== ""
    readonly property bool labelFloats: text.length > 0 || preeditText.length > 0 || activeFocus

    placeholderText: !labelled || labelFloats ? hint : ""
    placeholderTextColor: VantorTheme.secondaryText
    color: VantorTheme.primaryText
    font: VantorTheme.bodyMedium.font
    selectByMouse: true
    leftPadding: 10
    rightPadding: 10
    // Room above the text for the floating label.
    topPadding: labelled ? 16 : 8
    bottomPadding: labelled ? 2 : 8
    Accessible.name: labelled ? label : hint
    // The cursor takes the accent colour.
    Material.accent: "white"

    background: Rectangle {
        color: VantorTheme.primaryBackground
        radius: 4
    }

    FloatingLabel {
        id: labelText
        visible: field.labelled
        x: field.leftPadding
        floatingY: 2
        restingY: (field.height - labelText.height) / 2
        floats: field.labelFloats
        text: field.label
        font: VantorTheme.bodyMedium.font
        color: VantorTheme.secondaryText
    }
}

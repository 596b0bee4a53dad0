import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// A dense one-line field of the exam forms, filled dark, with a white cursor; its hint names it.
TextField {
    id: field

    property string hint

    placeholderText: hint
    placeholderTextColor: VantorTheme.secondaryText
    color: VantorTheme.primaryText
    font: VantorTheme.bodyMedium.font
    selectByMouse: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    Accessible.name: hint
    // The cursor takes the accent colour.
    Material.accent: "white"

    background: Rectangle {
        color: "#14181B"
        radius: 4
    }
}

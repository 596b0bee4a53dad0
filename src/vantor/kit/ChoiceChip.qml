import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// One chip of VantorChoiceChips, in the style of its selection.
AbstractButton {
    id: chip

    required property ChoiceEntry modelData
    property ChipStyle selectedStyle
    property ChipStyle unselectedStyle
    property real maximumWidth: 10000

    readonly property ChipStyle shownStyle: modelData.selected ? selectedStyle : unselectedStyle

    objectName: "chip:" + modelData.label
    implicitWidth: Math.min(implicitContentWidth + leftPadding + rightPadding, maximumWidth)
    implicitHeight: 32
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true
    onClicked: modelData.tap()
    KeyActivation.onActivated: modelData.tap()
    Accessible.name: modelData.label
    Accessible.checkable: true
    Accessible.checked: modelData.selected
    Accessible.onPressAction: modelData.tap()

    FocusFrame {
        cornerRadius: chip.shownStyle.borderRadius
    }

    background: ElevatedBackground {
        color: chip.shownStyle.backgroundColor
        radius: chip.shownStyle.borderRadius
        elevation: chip.shownStyle.elevation
        hovered: chip.hovered
        pressed: chip.pressed
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: chip.modelData.label
        font: chip.shownStyle.textStyle.font
        color: chip.shownStyle.textStyle.hasColor ? chip.shownStyle.textStyle.color : VantorTheme.primaryText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}

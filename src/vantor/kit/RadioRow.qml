import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// One option of a VantorRadioButton: the radio, then the label; the whole row takes taps.
AbstractButton {
    id: row

    required property ChoiceEntry modelData
    property vantorTextStyle textStyle
    property vantorTextStyle selectedTextStyle
    property real textPadding: 0
    property color activeColor
    property color inactiveColor

    readonly property vantorTextStyle shownStyle: modelData.selected ? selectedTextStyle : textStyle

    objectName: "option:" + modelData.label
    implicitWidth: implicitContentWidth
    onClicked: modelData.tap()
    KeyActivation.onActivated: modelData.tap()
    Accessible.role: Accessible.RadioButton
    Accessible.name: modelData.label
    Accessible.checkable: true
    Accessible.checked: modelData.selected
    Accessible.onPressAction: modelData.tap()

    FocusFrame {
        cornerRadius: 4
    }

    contentItem: Row {
        RadioButton {
            objectName: "radio"
            // The row speaks for it.
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            // Driven by the controller only; the row takes the focus.
            checkable: false
            focusPolicy: Qt.NoFocus
            checked: row.modelData.selected
            Material.accent: row.activeColor
            Material.foreground: row.inactiveColor
            onClicked: row.modelData.tap()
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            padding: row.textPadding
            textFormat: Text.PlainText
            text: row.modelData.label
            font: row.shownStyle.font
            color: row.shownStyle.hasColor ? row.shownStyle.color : VantorTheme.primaryText
        }
    }
}

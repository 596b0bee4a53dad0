import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A labelled switch in a box, centred, of the exam, course and semester forms.
Rectangle {
    id: row

    property bool counts
    property string label: "Note zählt"
    // A tap asks for the other position.
    signal toggled(bool counts)

    implicitHeight: 64
    color: VantorTheme.alternate
    border.width: 1
    border.color: VantorTheme.secondaryBackground
    radius: 8

    Row {
        anchors.centerIn: parent
        spacing: 12
        InfoText {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font: VantorTheme.bodyLarge.font
            color: VantorTheme.primaryText
        }
        Switch {
            id: countsSwitch
            objectName: "countsSwitch"
            anchors.verticalCenter: parent.verticalCenter
            checkable: false
            checked: row.counts
            Accessible.name: row.label
            Accessible.onPressAction: row.toggled(!row.counts)
            onClicked: row.toggled(!row.counts)
            KeyActivation.onActivated: row.toggled(!row.counts)
            indicator: Rectangle {
                x: countsSwitch.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 40
                implicitHeight: 16
                radius: 8
                color: countsSwitch.checked ? VantorTheme.secondaryText : VantorTheme.alternate
                border.width: countsSwitch.checked ? 0 : 1
                border.color: VantorTheme.secondaryText
                FocusFrame {
                    control: countsSwitch
                    cornerRadius: 8
                }
                Rectangle {
                    x: countsSwitch.checked ? parent.width - width + 2 : -2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 11
                    color: countsSwitch.checked ? VantorTheme.primary : VantorTheme.secondaryBackground
                    border.width: countsSwitch.checked ? 0 : 1
                    border.color: VantorTheme.secondaryText
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit

// A card that says whether the parent sees one part of the school data: a title, up to two lines
// of explanation and a switch at its right end.
Rectangle {
    id: card

    property string title
    property string firstLine
    property string secondLine
    property bool checked
    property bool operable: true

    signal toggled(bool checked)

    implicitHeight: Math.max(72, row.implicitHeight + 24)
    radius: 12
    color: VantorTheme.secondaryBackground

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            InfoText {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: card.title
                font: VantorTheme.titleMedium.font
                color: VantorTheme.primaryText
                elide: Text.ElideRight
            }
            InfoText {
                Layout.fillWidth: true
                visible: text !== ""
                textFormat: Text.PlainText
                text: card.firstLine
                font: VantorTheme.bodySmall.font
                color: VantorTheme.secondaryText
                wrapMode: Text.WordWrap
            }
            InfoText {
                Layout.fillWidth: true
                visible: text !== ""
                textFormat: Text.PlainText
                text: card.secondLine
                font: VantorTheme.bodySmall.font
                color: VantorTheme.secondaryText
                wrapMode: Text.WordWrap
            }
        }

        Switch {
            id: toggle
            objectName: "switch_" + card.title
            checked: card.checked
            // A read-only switch keeps its full look and takes no taps.
            checkable: false
            focusPolicy: card.operable ? Qt.StrongFocus : Qt.NoFocus
            hoverEnabled: card.operable
            Accessible.name: card.title
            onClicked: if (card.operable) card.toggled(!card.checked)
            Accessible.onPressAction: if (card.operable) card.toggled(!card.checked)

            // Drawn here: the style's handle is a layer effect, which the software renderer leaves out.
            indicator: Rectangle {
                x: toggle.leftPadding
                y: (toggle.height - height) / 2
                implicitWidth: 44
                implicitHeight: 24
                radius: height / 2
                color: toggle.checked ? VantorTheme.primary : VantorTheme.alternate

                Rectangle {
                    x: toggle.checked ? parent.width - width - 3 : 3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    radius: 9
                    color: "white"
                    Behavior on x {
                        NumberAnimation {
                            duration: 120
                        }
                    }
                }
            }
        }
    }
}

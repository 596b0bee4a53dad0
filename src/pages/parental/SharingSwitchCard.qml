import QtQuick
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

        VantorSwitch {
            objectName: "switch_" + card.title
            on: card.checked
            trackWidth: 44
            trackHeight: 24
            // A read-only switch keeps its full look and takes no taps.
            checkable: card.operable
            focusPolicy: card.operable ? Qt.StrongFocus : Qt.NoFocus
            hoverEnabled: card.operable
            Accessible.name: card.title
            onMoved: value => {
                if (card.operable)
                    card.toggled(value);
            }
        }
    }
}

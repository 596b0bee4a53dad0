import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One news entry: its date and place, its times when it has a start time, and its title.
Rectangle {
    id: card

    required property string date
    required property string place
    required property bool hasTime
    required property string startTime
    required property string endTime
    required property string title

    implicitHeight: rows.implicitHeight + 32
    radius: 12
    color: VantorTheme.secondaryBackground

    ColumnLayout {
        id: rows
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            InfoText {
                Layout.fillWidth: true
                text: card.date
                textFormat: Text.PlainText
                font: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {"fontFamily": "Roboto"}).font
                color: VantorTheme.primary
                elide: Text.ElideRight
            }
            Rectangle {
                // Up to 150 wide; a longer place shrinks to fit.
                Layout.minimumWidth: Math.min(placeText.implicitWidth + 24, 150)
                Layout.preferredWidth: Layout.minimumWidth
                Layout.preferredHeight: 32
                radius: 12
                color: VantorTheme.accent3

                InfoText {
                    id: placeText
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.place
                    textFormat: Text.PlainText
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.tertiary
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                }
            }
        }

        InfoText {
            Layout.alignment: Qt.AlignHCenter
            visible: card.hasTime
            text: card.startTime + " - " + card.endTime
            textFormat: Text.PlainText
            font: VantorTheme.bodyMedium.font
            color: VantorTheme.primaryText
        }

        InfoText {
            Layout.fillWidth: true
            text: card.title
            textFormat: Text.PlainText
            font: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontFamily": "Roboto"}).font
            color: "white"
            wrapMode: Text.Wrap
        }
    }
}

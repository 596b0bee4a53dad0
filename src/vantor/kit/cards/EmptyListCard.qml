import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// The card a page shows in place of an empty list: an icon, a title of one or three texts side
// by side, and a subtitle, centred in a box 200 high.
Item {
    id: card

    property string iconGlyph
    property string iconFamily: "Material Icons"
    // One or three texts, shown side by side as they stand (not trimmed or joined).
    property list<string> titleParts
    property string subtitle: "Schaue später nochmals vorbei!"
    property color boxColor: VantorTheme.secondaryBackground
    // Outside the box, adding to its height.
    property real verticalMargin: 0

    readonly property vantorTextStyle titleStyle: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {
        "fontSize": 15,
        "useDownloadableFont": true
    })
    readonly property vantorTextStyle subtitleStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {
        "color": VantorTheme.secondaryText,
        "useDownloadableFont": true
    })

    implicitWidth: 300
    implicitHeight: 200 + 2 * verticalMargin

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: card.verticalMargin
        anchors.bottomMargin: card.verticalMargin
        color: card.boxColor
        radius: 12

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: card.iconGlyph
                font.family: card.iconFamily
                font.pixelSize: 48
                color: VantorTheme.secondary
            }

            Row {
                Layout.alignment: Qt.AlignHCenter

                InfoText {
                    textFormat: Text.PlainText
                    text: card.titleParts[0] ?? ""
                    font: card.titleStyle.font
                    color: card.titleStyle.color
                }

                InfoText {
                    visible: card.titleParts.length > 1
                    textFormat: Text.PlainText
                    text: card.titleParts[1] ?? ""
                    font: card.titleStyle.font
                    color: card.titleStyle.color
                }

                InfoText {
                    visible: card.titleParts.length > 2
                    textFormat: Text.PlainText
                    text: card.titleParts[2] ?? ""
                    font: card.titleStyle.font
                    color: card.titleStyle.color
                }
            }

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: card.subtitle
                font: card.subtitleStyle.font
                color: card.subtitleStyle.color
            }
        }
    }
}

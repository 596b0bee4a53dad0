import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The detail card of one absence record: course and teacher beside the status pill, date and
// time below, and "Entschuldigen" for an absence unless the button is hidden.
Rectangle {
    id: card

    // The record as JSON text.
    required property string absence
    property bool hideButton: false

    implicitWidth: 360
    implicitHeight: 150
    radius: 16
    color: VantorTheme.primaryBackground

    AbsenceComponentModel {
        id: cardModel
        absence: card.absence
        hideButton: card.hideButton
    }

    // A tap inside the card only takes the focus away.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: card.forceActiveFocus()
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                InfoText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: cardModel.course
                    textFormat: Text.PlainText
                    font: VantorTheme.headlineSmall.font
                    color: VantorTheme.primaryText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                }
                InfoText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: cardModel.teacher
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: VantorTheme.secondaryText
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                // Up to 150 wide; the texts beside it give way.
                Layout.minimumWidth: Math.min(status.implicitWidth + 24, 150)
                Layout.preferredWidth: Layout.minimumWidth
                Layout.preferredHeight: status.implicitHeight + 24
                radius: 12
                color: cardModel.pillColor

                InfoText {
                    id: status
                    objectName: "statusPill"
                    anchors.fill: parent
                    anchors.margins: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: cardModel.status
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: cardModel.pillTextColor
                    elide: Text.ElideRight
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: "Datum"
                    font.family: "Roboto"
                    font.pixelSize: 12
                    color: VantorTheme.secondaryText
                    Accessible.ignored: true
                }
                InfoText {
                    text: cardModel.date
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: VantorTheme.primaryText
                    Accessible.name: "Datum " + text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    text: "Zeit"
                    font.family: "Roboto"
                    font.pixelSize: 12
                    color: VantorTheme.secondaryText
                    Accessible.ignored: true
                }
                InfoText {
                    Layout.fillWidth: true
                    text: cardModel.time
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: VantorTheme.primaryText
                    elide: Text.ElideRight
                    Accessible.name: "Zeit " + text
                }
            }
            VTButtonWidget {
                objectName: "excuseButton"
                visible: cardModel.showsButton
                text: "Entschuldigen"
                tapAction: () => cardModel.excuse()
                options: VTButtonOptions {
                    height: 40
                    leftPadding: 12
                    rightPadding: 12
                    color: VantorTheme.accent3
                    borderRadius: 8
                    elevation: 0
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                }
            }
        }
    }
}

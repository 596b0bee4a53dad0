import QtQuick
import QtQuick.Layouts
import Tafelo.Pages

// A half-width card of a two-lesson slot, always 80 high.
Rectangle {
    id: card

    required property var look
    signal tapped(point centre)

    objectName: "dualLessonCard"

    implicitHeight: 80
    height: 80
    radius: 10
    color: look.background
    border.width: 1
    border.color: look.border

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: card.look.title
                textFormat: Text.PlainText
                color: "white"
                font.family: "Roboto"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                font.strikeout: card.look.titleStruck
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
            LessonTimes {
                visible: card.look.timesInTitleRow
                look: card.look
                pixelSize: 12
            }
        }
        RowLayout {
            visible: card.look.roomRow
            Layout.fillWidth: true
            IconText {
                visible: card.look.hasRoom
                Layout.fillWidth: true
                glyph: "\ue0c8"
                text: card.look.room
                color: card.look.roomColor
            }
            IconText {
                Layout.fillWidth: true
                glyph: "\ue7fd"
                text: card.look.teacher
                color: card.look.teacherColor
            }
        }
        IconText {
            visible: card.look.messageRow && card.look.hasMessage
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: card.width - 12
            glyph: "\ue0c9"
            text: card.look.message
            color: "#C96F46"
            maximumLineCount: 3
            textWidth: Math.max(0, card.width - 40)
        }
        LessonTimes {
            visible: card.look.timesCentred
            Layout.alignment: Qt.AlignHCenter
            look: card.look
            pixelSize: 12
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped(card.mapToItem(null, card.width / 2, card.height / 2))
    }
}

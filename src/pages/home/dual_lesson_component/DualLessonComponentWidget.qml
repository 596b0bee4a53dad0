import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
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
    Accessible.role: Accessible.Button
    Accessible.name: speech.text
    Accessible.onPressAction: tap.clicked(null)
    KeyActivation.onActivated: tap.clicked(null)

    FocusFrame {
        cornerRadius: 10
    }

    LessonSpeech {
        id: speech
        look: card.look
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2

        // Title and times share the row; both shrink to fit a half card.
        RowLayout {
            Layout.fillWidth: true
            spacing: 3
            ShrinkToFit {
                Layout.fillWidth: true
                Text {
                    text: card.look.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Roboto"
                    font.pixelSize: VantorTheme.bodyLarge.font.pixelSize
                    font.weight: Font.DemiBold
                    font.strikeout: card.look.titleStruck
                }
            }
            LessonTimes {
                visible: card.look.timesInTitleRow
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                horizontalAlignment: Qt.AlignRight
                look: card.look
            }
        }
        RowLayout {
            visible: card.look.roomRow
            Layout.fillWidth: true
            IconText {
                objectName: "halfRoom"
                visible: card.look.hasRoom
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Qt.AlignHCenter
                glyph: "\ue0c8"
                text: card.look.room
                color: card.look.roomColor
            }
            IconText {
                objectName: "halfTeacher"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Qt.AlignHCenter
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
            color: VantorTheme.warning
            maximumLineCount: 3
            textWidth: Math.max(0, card.width - 40)
        }
        LessonTimes {
            visible: card.look.timesCentred
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.alignment: Qt.AlignHCenter
            look: card.look
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: card.tapped(card.mapToItem(null, card.width / 2, card.height / 2))
    }
}

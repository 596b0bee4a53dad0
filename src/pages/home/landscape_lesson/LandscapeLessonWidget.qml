import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The card of one lesson slot in the week table, 80 high.
Rectangle {
    id: card

    required property var look
    signal tapped(point centre)

    objectName: "tableCell"
    implicitHeight: 80
    radius: 8
    color: card.look.background
    border.width: 1
    border.color: card.look.border
    Accessible.role: Accessible.Button
    Accessible.name: speech.text
    Accessible.onPressAction: tap.clicked(null)
    KeyActivation.onActivated: tap.clicked(null)

    FocusFrame {
        cornerRadius: 8
    }

    LessonSpeech {
        id: speech
        look: card.look
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 5
        spacing: 1

        // Title and times share the row; both shrink to fit a narrow cell.
        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: card.look.lunchTitleRow ? implicitWidth : Number.POSITIVE_INFINITY
            Layout.alignment: Qt.AlignHCenter
            spacing: 3
            ShrinkToFit {
                objectName: "cellTitle"
                Layout.fillWidth: true
                Layout.maximumWidth: card.look.lunchTitleRow ? implicitWidth : Number.POSITIVE_INFINITY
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
            Text {
                visible: card.look.lunchIcon
                text: "\uea61"
                color: VantorTheme.primary
                font.family: "Material Icons"
                font.pixelSize: 18
            }
            // The times, message and centred times are built only where the cell shows them.
            Repeater {
                model: card.look.timesInTitleRow ? [card.look] : []
                delegate: LessonTimes {
                    required property var modelData
                    objectName: "cellTimes"
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    horizontalAlignment: Qt.AlignRight
                    look: modelData
                    separator: "-"
                    gap: 2
                }
            }
        }
        RowLayout {
            visible: card.look.roomRow
            Layout.fillWidth: true
            IconText {
                objectName: "cellRoom"
                visible: card.look.hasRoom
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Qt.AlignHCenter
                glyph: "\ue0c8"
                text: card.look.room
                color: card.look.roomColor
            }
            IconText {
                objectName: "cellTeacher"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Qt.AlignHCenter
                glyph: "\ue7fd"
                text: card.look.teacher
                color: card.look.teacherColor
            }
        }
        Repeater {
            model: card.look.messageRow && card.look.hasMessage ? [card.look] : []
            delegate: IconText {
                required property var modelData
                Layout.alignment: Qt.AlignHCenter
                glyph: "\ue0c9"
                text: modelData.message
                color: VantorTheme.warning
                maximumLineCount: 3
                // The cell's width less its margins and the icon.
                textWidth: Math.max(0, (parent ? parent.width : 0) - 20)
            }
        }
        Repeater {
            model: card.look.timesCentred ? [card.look] : []
            delegate: LessonTimes {
                required property var modelData
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.alignment: Qt.AlignHCenter
                look: modelData
                separator: "-"
                gap: 2
            }
        }
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: card.tapped(card.mapToItem(null, card.width / 2, card.height / 2))
    }
}

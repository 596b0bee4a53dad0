import QtQuick
import Tafelo.Kit
import QtQuick.Layouts
import Tafelo.Pages

// One time slot of a day list: a full card, or two half cards for a slot of two lessons.
Item {
    id: card
    objectName: "lessonSlot"

    // The slot's roles: two half cards when dual, else one full card of the first look.
    required property bool dual
    required property var first
    required property var second
    property int slotIndex
    // Reports a tap on the first (0) or second (1) lesson with the card's centre in the window.
    signal tapped(int which, point centre)
    signal slotTapped(int slot, int which, point centre)

    onTapped: (which, centre) => slotTapped(slotIndex, which, centre)

    implicitHeight: forms.implicitHeight

    // Only the form the slot shows is built: two half cards, or one full card.
    Column {
        id: forms
        width: parent.width

        RowLayout {
            visible: card.dual
            width: parent.width
            spacing: 8

            Repeater {
                model: card.dual ? [card.first, card.second] : []
                delegate: DualLessonComponentWidget {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    look: modelData
                }
                onItemAdded: (index, item) => item.tapped.connect(centre => card.tapped(index, centre))
            }
        }

        Repeater {
            model: card.dual ? [] : [card.first]
            delegate: Rectangle {
                id: fullCard
                objectName: "fullLessonCard"
                required property var modelData
                readonly property var look: modelData
                signal tapped(point centre)

                width: parent ? parent.width : 0
                implicitHeight: rows.implicitHeight + 20
                radius: 10
                color: look.background
                border.width: 1
                border.color: look.border
                Accessible.role: Accessible.Button
                Accessible.name: fullSpeech.text
                Accessible.onPressAction: fullTap.clicked(null)
                KeyActivation.onActivated: fullTap.clicked(null)

                FocusFrame {
                    cornerRadius: 10
                }

                LessonSpeech {
                    id: fullSpeech
                    look: fullCard.look
                }

                ColumnLayout {
                    id: rows
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6

                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: fullCard.look.title
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: "Roboto"
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            font.strikeout: fullCard.look.titleStruck
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            elide: Text.ElideRight
                        }
                        Text {
                            visible: fullCard.look.lunchIcon
                            text: "\uea61"
                            color: VantorTheme.primary
                            font.family: "Material Icons"
                            font.pixelSize: 20
                        }
                        LessonTimes {
                            look: fullCard.look
                        }
                    }

                    RowLayout {
                        visible: fullCard.look.roomRow
                        Layout.fillWidth: true
                        spacing: 10
                        LessonBadge {
                            look: fullCard.look
                        }
                        IconText {
                            visible: fullCard.look.hasRoom
                            glyph: "\ue0c8"
                            text: fullCard.look.room
                            color: fullCard.look.roomColor
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        IconText {
                            glyph: "\ue7fd"
                            text: fullCard.look.teacher
                            color: fullCard.look.teacherColor
                        }
                    }

                    RowLayout {
                        visible: fullCard.look.messageRow
                        Layout.fillWidth: true
                        spacing: 10
                        LessonBadge {
                            look: fullCard.look
                        }
                        IconText {
                            visible: fullCard.look.hasMessage
                            Layout.fillWidth: true
                            glyph: "\ue0c9"
                            text: fullCard.look.message
                            color: VantorTheme.warning
                            maximumLineCount: 10
                            textWidth: Math.max(0, width - 24)
                        }
                    }
                }

                MouseArea {
                    id: fullTap
                    anchors.fill: parent
                    onClicked: fullCard.tapped(fullCard.mapToItem(null, fullCard.width / 2, fullCard.height / 2))
                }
            }

            onItemAdded: (index, item) => item.tapped.connect(centre => card.tapped(0, centre))
        }
    }
}

import QtQuick
import Tafelo.Kit
import QtQuick.Layouts
import Tafelo.Pages
import QtQuick.Window

// The lesson detail dialog: a card centred on the tapped lesson card. The content spans the
// window so the card can sit anywhere; taps outside the card reach the dialog's barrier.
Item {
    id: dialog

    property int entryId
    property var look
    property real centreX: Window.width / 2
    property real centreY: Window.height / 2

    implicitWidth: Window.width
    implicitHeight: Window.height
    opacity: 0

    Component.onCompleted: fadeIn.start()

    NumberAnimation {
        id: fadeIn
        target: dialog
        property: "opacity"
        to: 1
        duration: 200
    }

    AnimateOnPageLoad {
        id: card
        objectName: "lessonInfoCard"

        width: Math.min(500, dialog.width - 20)
        height: rows.implicitHeight + 32
        // Centred on the tapped card (the content spans the window), kept inside the window.
        x: Math.max(10, Math.min(dialog.width - width - 10, dialog.centreX - width / 2))
        y: Math.max(10, Math.min(dialog.height - height - 10, dialog.centreY - height / 2))

        info: AnimationInfo {
            ScaleEffect {
                duration: 300
                curve: Easing.InOutQuad
                begin: Qt.point(-3, -3)
                end: Qt.point(1, 1)
            }
        }

        Rectangle {
            radius: 12
            color: dialog.look.background
            border.width: 1
            border.color: dialog.look.border

            // The card itself takes taps so that they do not close the dialog.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }

            ColumnLayout {
                id: rows
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                spacing: 10

                InfoText {
                    Layout.fillWidth: true
                    Layout.maximumHeight: 80
                    horizontalAlignment: Text.AlignHCenter
                    text: dialog.look.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Roboto"
                    font.pixelSize: 30
                    font.weight: Font.DemiBold
                    font.strikeout: dialog.look.titleStruck
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                }
                LessonTimes {
                    Layout.alignment: Qt.AlignHCenter
                    look: dialog.look
                    pixelSize: 16
                }
                RowLayout {
                    visible: dialog.look.roomRow
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 12
                    LessonBadge {
                        look: dialog.look
                    }
                    IconText {
                        glyph: "\ue0c8"
                        text: dialog.look.room
                        color: dialog.look.roomColor
                        pixelSize: 14
                    }
                    IconText {
                        glyph: "\ue7fd"
                        text: dialog.look.teacher
                        color: dialog.look.teacherColor
                        pixelSize: 14
                    }
                }
                IconText {
                    visible: dialog.look.messageRow && dialog.look.hasMessage
                    Layout.alignment: Qt.AlignHCenter
                    glyph: "\ue0c9"
                    text: dialog.look.message
                    color: VantorTheme.warning
                    pixelSize: 14
                }
                Rectangle {
                    visible: dialog.look.reservation
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    implicitHeight: reservationRows.implicitHeight + 16
                    radius: 8
                    color: "#A15D00"

                    ColumnLayout {
                        id: reservationRows
                        anchors.fill: parent
                        anchors.margins: 8
                        RowLayout {
                            Layout.fillWidth: true
                            InfoText {
                                Layout.fillWidth: true
                                text: dialog.look.reservationTitle
                                textFormat: Text.PlainText
                                color: "white"
                                font.family: "Roboto"
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            InfoText {
                                text: dialog.look.reservationStart + " - " + dialog.look.reservationEnd
                                textFormat: Text.PlainText
                                color: VantorTheme.secondaryText
                                font.family: "Roboto"
                                font.pixelSize: 14
                            }
                        }
                        IconText {
                            visible: dialog.look.reservedRoom
                            Layout.alignment: Qt.AlignHCenter
                            glyph: "\ue0c8"
                            text: "Reservierter Raum: " + dialog.look.reservationRoom
                            pixelSize: 14
                        }
                    }
                }
            }
        }
    }
}

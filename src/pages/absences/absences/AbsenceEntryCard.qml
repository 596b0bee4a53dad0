import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// An entry of the absences lists: course and date at the left, the status pill at the right. A
// tap opens its detail card; there is no ripple or hover colouring.
Item {
    id: card

    required property string course
    required property string date
    required property string status
    required property color pillTextColor
    required property color pillColor

    signal tapped

    objectName: "absenceEntry"
    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Button
    Accessible.name: card.course + ", " + card.date + ", " + card.status
    Accessible.onPressAction: card.tapped()
    KeyActivation.onActivated: card.tapped()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 570)
        height: parent.height
        radius: 12
        color: VantorTheme.primaryBackground

        FocusFrame {
            control: card
            cornerRadius: 12
        }

        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: card.tapped()
        }

        RowLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 4
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    text: card.course
                    textFormat: Text.PlainText
                    color: VantorTheme.primaryText
                    font.family: "Roboto"
                    font.pixelSize: 17
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                RowLayout {
                    spacing: 4
                    Text {
                        text: card.date
                        textFormat: Text.PlainText
                        color: VantorTheme.secondaryText
                        font.family: "Roboto"
                        font.pixelSize: 14
                        Accessible.ignored: true
                    }
                    Text {
                        text: "\ue88e"
                        font.family: "Material Icons"
                        font.pixelSize: 16
                        color: VantorTheme.secondaryText
                        Accessible.ignored: true
                    }
                }
            }

            Rectangle {
                // Up to 150 wide; a longer status is cut off.
                Layout.minimumWidth: Math.min(pill.implicitWidth + 24, 150)
                Layout.preferredWidth: Layout.minimumWidth
                Layout.preferredHeight: 40
                radius: 12
                color: card.pillColor

                Text {
                    id: pill
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.status
                    textFormat: Text.PlainText
                    color: card.pillTextColor
                    font.family: "Roboto"
                    font.pixelSize: 12
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
        }
    }
}

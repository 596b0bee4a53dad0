import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The action popup of an exam card: its title, then view, edit and delete.
Item {
    id: root

    property int entryId
    property string title
    // The exam as JSON text, and the list's semester flag (undefined when it had none).
    property string exam
    property var isSemester

    objectName: "ExamDropdownWidget"
    implicitWidth: 200
    implicitHeight: box.height

    ExamDropdownModel {
        id: popupModel
        title: root.title
        exam: root.exam
        isSemester: root.isSemester
    }

    component ActionButton: VantorIconButton {
        Layout.alignment: Qt.AlignHCenter
        buttonSize: 40
        borderRadius: 20
        fillColor: VantorTheme.secondaryBackground
        iconSize: 30
    }

    Rectangle {
        id: box
        width: parent.width
        height: column.implicitHeight + 24
        color: VantorTheme.secondaryBackground
        border.width: 1
        border.color: VantorTheme.alternate
        radius: 8

        // A tap outside the buttons only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: root.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            // One line that scrolls sideways when the title is too long.
            Flickable {
                Layout.fillWidth: true
                Layout.preferredHeight: heading.implicitHeight
                contentWidth: heading.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                InfoText {
                    id: heading
                    objectName: "popupTitle"
                    x: Math.max(0, (parent.width - implicitWidth) / 2)
                    textFormat: Text.PlainText
                    text: popupModel.title
                    font.pixelSize: 25
                    font.weight: Font.DemiBold
                    color: VantorTheme.primary
                    Accessible.role: Accessible.Heading
                }
            }
            ActionButton {
                objectName: "viewButton"
                iconGlyph: "\ue417"
                iconColor: VantorTheme.tertiary
                text: "Ansehen"
                tapAction: () => popupModel.view()
            }
            ActionButton {
                objectName: "editButton"
                iconGlyph: "\ue3c9"
                iconFamily: "Material Icons Outlined"
                iconColor: VantorTheme.tertiary
                text: "Bearbeiten"
                tapAction: () => popupModel.edit()
            }
            ActionButton {
                objectName: "deleteButton"
                iconGlyph: "\ue872"
                iconColor: VantorTheme.primary
                text: "Löschen"
                tapAction: () => popupModel.remove()
            }
        }
    }
}

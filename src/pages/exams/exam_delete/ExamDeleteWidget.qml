import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// Asks whether the exam is to be deleted; "Löschen" deletes it, "Abbrechen" closes the dialog.
Item {
    id: root

    property int entryId
    // The exam as JSON text, and the opener's semester flag (undefined when it had none).
    property string exam
    property var isSemester

    objectName: "ExamDeleteWidget"
    width: Math.min(Window.width - 32, 600)
    implicitHeight: card.height

    ExamDeleteModel {
        id: dialogModel
        exam: root.exam
        isSemester: root.isSemester
        entryId: root.entryId
    }

    SoftShadow {
        anchors.fill: card
        blurRadius: 4
        cornerRadius: card.radius
        verticalOffset: 2
        strength: 0.2
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 32
        color: VantorTheme.secondaryBackground
        radius: 12

        // A tap outside the buttons only takes the focus away.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: root.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "\ue002"
                font.family: "Material Icons"
                font.pixelSize: 48
                color: VantorTheme.primary
            }
            InfoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Willst du diese Prüfung wirklich löschen?"
                font: VantorTheme.headlineSmall.font
                color: VantorTheme.primaryText
            }
            InfoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Diese Handlung kann nicht rückgängig gemacht werden!"
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.secondaryText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                Item {
                    Layout.fillWidth: true
                }
                VTButtonWidget {
                    objectName: "cancelButton"
                    text: "Abbrechen"
                    tapAction: () => dialogModel.cancel()
                    options: VTButtonOptions {
                        width: 120
                        height: 50
                        color: VantorTheme.secondaryBackground
                        borderColor: VantorTheme.primary
                        borderWidth: 1
                        borderRadius: 12
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": VantorTheme.primary})
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                VTButtonWidget {
                    objectName: "deleteConfirmButton"
                    visible: !dialogModel.writeDenied
                    text: "Löschen"
                    tapAction: () => dialogModel.remove()
                    options: VTButtonOptions {
                        width: 120
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 12
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }
}

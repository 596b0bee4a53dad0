import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// "Kompatibilität Prüfen": the mismatching course pairs of a refused full-year pairing, one row
// each, and the backend's check of the settled pairs; a passed check closes the dialog.
Item {
    id: root

    property int entryId
    // The mismatching pairs as JSON text.
    property string mismatches
    property string semester1Name
    property string semester2Name

    objectName: "FullYearCoursesEditWidget"
    width: Math.min(Window.width - 32, 600)
    implicitHeight: card.height

    FullYearCoursesEditModel {
        id: dialogModel
        entryId: root.entryId
        mismatches: root.mismatches
        semester1Name: root.semester1Name
        semester2Name: root.semester2Name
    }

    // The rows are built in the first frame and report after it.
    AfterFirstFrame {
        onRan: dialogModel.firstFrameShown()
    }

    Rectangle {
        id: card
        width: parent.width
        height: column.implicitHeight + 32
        color: VantorTheme.secondaryBackground
        radius: 12

        // A tap outside the controls only takes the focus away.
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

            InfoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Kompatibilität Prüfen"
                font: VantorTheme.overrideStyle(VantorTheme.headlineSmall, {"fontWeight": Font.DemiBold}).font
                color: VantorTheme.primaryText
                Accessible.role: Accessible.Heading
            }

            VantorListView {
                id: pairList
                objectName: "pairList"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(column.width, 500)
                Layout.preferredHeight: Math.min(contentHeight, Math.max(160, root.Window.height - 260))
                clip: true
                spacing: 12
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                model: dialogModel.rows
                delegate: FullYearCourseEditWidget {
                    required property var model
                    objectName: model.key
                    width: ListView.view.width
                    pair: model.pair
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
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
                    objectName: "checkButton"
                    visible: !dialogModel.writeDenied
                    text: "Kompatibilität prüfen"
                    tapAction: () => dialogModel.checkCompatibility()
                    options: VTButtonOptions {
                        width: 180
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

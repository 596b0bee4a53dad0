import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// One exam as stored: title, grade with its pass mark, details and notes; students also get the
// edit and delete buttons.
TafeloPage {
    id: root

    accessibleTitle: "Prüfung"
    color: VantorTheme.primaryBackground

    ViewExamModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    readonly property real cardWidth: Math.min(width - 48, 600)

    Flickable {
        id: scroller
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: scroller.width - 48
            spacing: 24

            RowLayout {
                Layout.fillWidth: true
                VantorIconButton {
                    objectName: "backButton"
                    buttonSize: 48
                    borderRadius: 24
                    iconGlyph: "\ue5c4"
                    text: "Zurück"
                    tapAction: () => pageModel.back()
                }
                Item {
                    Layout.fillWidth: true
                }
                InfoText {
                    text: "Prüfung"
                    font.pixelSize: 40
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
                Item {
                    Layout.fillWidth: true
                }
                VantorIconButton {
                    objectName: "editButton"
                    visible: pageModel.canWrite
                    buttonSize: 48
                    borderRadius: 24
                    fillColor: VantorTheme.accent1
                    iconGlyph: "\ue3c9"
                    text: "Bearbeiten"
                    tapAction: () => pageModel.edit()
                }
                // Keeps the title centred when the edit button is hidden.
                Item {
                    visible: !pageModel.canWrite
                    Layout.preferredWidth: 48
                }
            }

            EmptyExamsWidget {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.cardWidth
                visible: !pageModel.hasExam
            }

            ExamDetailCard {
                visible: pageModel.hasExam
                Layout.preferredWidth: root.cardWidth
                ShrinkToFit {
                    Layout.fillWidth: true
                    Layout.preferredHeight: examTitle.implicitHeight
                    horizontalAlignment: Qt.AlignHCenter
                    minimumPixelSize: 12
                    InfoText {
                        id: examTitle
                        elide: Text.ElideRight
                        objectName: "examTitle"
                        width: Math.max(implicitWidth, 1)
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 3
                        text: pageModel.title
                        font: VantorTheme.headlineMedium.font
                        color: VantorTheme.primaryText
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    color: VantorTheme.primaryBackground
                    radius: 12
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8
                        Text {
                            text: pageModel.passed ? "\ue86c" : "\ue147"
                            rotation: pageModel.passed ? 0 : 45
                            font.family: "Material Icons"
                            font.pixelSize: 28
                            color: pageModel.passed ? VantorTheme.success : VantorTheme.primary
                        }
                        InfoText {
                            text: "Note"
                            font: VantorTheme.titleMedium.font
                            color: VantorTheme.primaryText
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        InfoText {
                            objectName: "examValue"
                            textFormat: Text.PlainText
                            text: pageModel.value
                            font: VantorTheme.headlineSmall.font
                            color: "white"
                        }
                    }
                }
            }

            ExamDetailCard {
                visible: pageModel.hasExam
                Layout.preferredWidth: root.cardWidth
                InfoText {
                    text: "Details"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
                ExamDetailRow {
                    label: "Datum"
                    value: pageModel.date
                }
                ExamDetailRow {
                    label: "Gewicht"
                    value: pageModel.weight
                }
                ExamDetailRow {
                    label: "Prüfung zählt"
                    value: pageModel.countsText
                    valueColor: pageModel.countsColor
                }
                ExamDetailRow {
                    label: "Status"
                    value: pageModel.statusText
                    valueColor: pageModel.statusColor
                }
            }

            ExamDetailCard {
                visible: pageModel.hasNotes
                Layout.preferredWidth: root.cardWidth
                InfoText {
                    text: "Notizen"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
                InfoText {
                    objectName: "examNotes"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: pageModel.notes
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.primaryText
                }
            }

            VantorIconButton {
                objectName: "deleteButton"
                Layout.alignment: Qt.AlignHCenter
                visible: pageModel.canWrite
                buttonSize: 48
                borderRadius: 12
                fillColor: VantorTheme.primary
                iconGlyph: "\ue872"
                text: "Prüfung löschen"
                tapAction: () => pageModel.remove()
            }
        }
    }
}

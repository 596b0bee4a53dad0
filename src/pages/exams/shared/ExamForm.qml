import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The add and edit form: name, date, grade, weight, "Note zählt", the notes and the save row.
Flickable {
    id: form

    required property ExamFormModel formModel
    property string heading
    property string nameHint
    property string weightHint
    property string notesHeading
    property string saveText
    property real saveWidthFactor: 0.8
    // The edit page's delete button beside the save button.
    property var deleteAction: null
    readonly property real cardWidth: Math.min(width - 48, 600)

    component FormCard: Rectangle {
        Layout.alignment: Qt.AlignHCenter
        color: VantorTheme.primaryBackground
        radius: 16
    }

    clip: true
    contentHeight: cards.implicitHeight + 24 + 30
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: VantorScrollBar {}

    ColumnLayout {
        id: cards
        y: 24
        width: form.width
        spacing: 15

        FormCard {
            Layout.preferredWidth: form.cardWidth
            Layout.preferredHeight: fields.implicitHeight + 48
            ColumnLayout {
                id: fields
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 15

                InfoText {
                    text: form.heading
                    font: VantorTheme.headlineSmall.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }

                ExamFormBox {
                    Layout.fillWidth: true
                    iconGlyph: "\ue264"
                    ExamTextField {
                        objectName: "titleField"
                        anchors.fill: parent
                        hint: form.nameHint
                        text: form.formModel.title
                        onTextEdited: form.formModel.title = text
                    }
                }

                ExamFormBox {
                    Layout.fillWidth: true
                    iconGlyph: "\ue935"
                    VTButtonWidget {
                        objectName: "dateButton"
                        anchors.fill: parent
                        text: form.formModel.dateText
                        tapAction: () => form.formModel.pickDate()
                        options: VTButtonOptions {
                            height: 40
                            color: VantorTheme.primary
                            borderRadius: 8
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }
                }

                ExamFormBox {
                    Layout.fillWidth: true
                    iconGlyph: "\ue80c"
                    ExamTextField {
                        objectName: "gradeField"
                        anchors.fill: parent
                        hint: "Note"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: form.formModel.grade
                        onTextEdited: form.formModel.grade = text
                    }
                }

                ExamFormBox {
                    Layout.fillWidth: true
                    iconGlyph: "\uf5cd"
                    iconFamily: "Font Awesome 6 Free"
                    iconWeight: Font.Black
                    ExamTextField {
                        objectName: "weightField"
                        anchors.fill: parent
                        hint: form.weightHint
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: form.formModel.weight
                        onTextEdited: form.formModel.weight = text
                    }
                }

                CountsSwitchRow {
                    Layout.fillWidth: true
                    counts: form.formModel.counts
                    onToggled: value => form.formModel.counts = value
                }
            }
        }

        FormCard {
            Layout.preferredWidth: form.cardWidth
            Layout.preferredHeight: notesColumn.implicitHeight + 48
            ColumnLayout {
                id: notesColumn
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 20
                InfoText {
                    text: form.notesHeading
                    font: VantorTheme.titleMedium.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
                MultiLineField {
                    objectName: "notesField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(Math.max(implicitHeight, 3 * 22 + 38), 5 * 22 + 38)
                    label: "Notizen"
                    labelColor: VantorTheme.secondaryText
                    color: VantorTheme.primaryText
                    font: VantorTheme.bodyMedium.font
                    wrapMode: TextEdit.Wrap
                    padding: 12
                    // Room above the text for the label.
                    topPadding: 26
                    text: form.formModel.notes
                    onTextChanged: if (text !== form.formModel.notes) form.formModel.notes = text
                    Accessible.name: "Notizen"
                    background: Rectangle {
                        color: VantorTheme.secondaryBackground
                        radius: 8
                    }
                }
            }
        }

        FormCard {
            Layout.preferredWidth: form.cardWidth
            Layout.preferredHeight: 70
            Row {
                anchors.centerIn: parent
                spacing: 30
                VTButtonWidget {
                    objectName: "saveButton"
                    width: Math.min(form.width * form.saveWidthFactor,
                                    form.cardWidth - 20 - (form.deleteAction ? 80 : 0))
                    text: form.saveText
                    tapAction: () => form.formModel.save()
                    options: VTButtonOptions {
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 15
                        elevation: 2
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
                VantorIconButton {
                    objectName: "deleteButton"
                    visible: form.deleteAction !== null
                    buttonSize: 50
                    borderRadius: 8
                    fillColor: VantorTheme.accent1
                    iconGlyph: "\ue872"
                    iconSize: 24
                    showLoadingIndicator: true
                    text: "Prüfung löschen"
                    tapAction: form.deleteAction
                }
            }
        }
    }
}

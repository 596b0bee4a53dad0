import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// The course editor: name, short name, weight and "Note zählt", then "Speichern". Parents get the
// access-denied card, and a page opened without its course the empty card under the back arrow.
TafeloPage {
    id: root

    title: " "
    accessibleTitle: "Kurs Bearbeiten"
    color: VantorTheme.secondaryBackground
    backAction: () => pageModel.back()

    EditCourseModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    component FormCard: Rectangle {
        Layout.alignment: Qt.AlignHCenter
        color: VantorTheme.primaryBackground
        radius: 16
    }

    NoPermissionComponentWidget {
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: pageModel.accessDenied
        model: pageModel.noPermissionComponentModel
    }

    EmptyGradesWidget {
        anchors.top: root.titleBar.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 600)
        visible: !pageModel.accessDenied && !pageModel.hasCourse
    }

    Flickable {
        id: form
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !pageModel.accessDenied && pageModel.hasCourse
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
                Layout.preferredWidth: Math.min(form.width - 48, 600)
                Layout.preferredHeight: fields.implicitHeight + 48
                ColumnLayout {
                    id: fields
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 15

                    InfoText {
                        text: "Kurs Bearbeiten"
                        font: VantorTheme.headlineSmall.font
                        color: VantorTheme.primaryText
                        Accessible.role: Accessible.Heading
                    }

                    ExamFormBox {
                        Layout.fillWidth: true
                        iconGlyph: "\ue264"
                        ExamTextField {
                            objectName: "nameField"
                            anchors.fill: parent
                            label: "Name"
                            text: pageModel.name
                            onTextEdited: pageModel.name = text
                        }
                    }

                    ExamFormBox {
                        Layout.fillWidth: true
                        iconGlyph: "\ue264"
                        ExamTextField {
                            objectName: "shortNameField"
                            anchors.fill: parent
                            label: "NameKurz"
                            text: pageModel.shortName
                            onTextEdited: pageModel.shortName = text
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
                            label: "Gewicht"
                            hint: "Gewichtung"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            text: pageModel.weight
                            onTextEdited: pageModel.weight = text
                        }
                    }

                    CountsSwitchRow {
                        Layout.fillWidth: true
                        counts: pageModel.counts
                        onToggled: value => pageModel.counts = value
                    }
                }
            }

            FormCard {
                Layout.preferredWidth: Math.min(form.width - 48, 600)
                Layout.preferredHeight: 70
                VTButtonWidget {
                    objectName: "saveButton"
                    anchors.centerIn: parent
                    width: Math.min(form.width * 0.6, parent.width - 20)
                    text: "Speichern"
                    tapAction: () => pageModel.save()
                    options: VTButtonOptions {
                        height: 50
                        color: VantorTheme.primary
                        borderRadius: 15
                        elevation: 2
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                    }
                }
            }
        }
    }
}

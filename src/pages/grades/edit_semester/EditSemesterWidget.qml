import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// The semester editor: "Jahrespromotion", the year's name and its partner semester, then the save
// with the status of the backend's compatibility judgement beside it. Parents get the
// access-denied card, and a page opened without a usable semester the empty card.
TafeloPage {
    id: root

    title: " "
    accessibleTitle: "Semester Bearbeiten"
    color: VantorTheme.secondaryBackground
    backAction: () => pageModel.back()

    EditSemesterModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    component FieldBox: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 64
        color: VantorTheme.alternate
        border.width: 1
        border.color: VantorTheme.secondaryBackground
        radius: 8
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
        visible: !pageModel.accessDenied && !pageModel.hasSemester
    }

    Flickable {
        id: form
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !pageModel.accessDenied && pageModel.hasSemester
        clip: true
        contentHeight: card.height + 24 + 30
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        // A tap beside the fields takes the keyboard away.
        MouseArea {
            width: form.width
            height: Math.max(form.height, form.contentHeight)
            Accessible.ignored: true
            onClicked: root.forceActiveFocus()
        }

        Rectangle {
            id: card
            y: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(form.width - 48, 600)
            height: fields.implicitHeight + 48
            color: VantorTheme.primaryBackground
            radius: 16

            ColumnLayout {
                id: fields
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 15

                InfoText {
                    text: "Semester Bearbeiten"
                    font: VantorTheme.headlineSmall.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }

                FieldBox {
                    InfoText {
                        objectName: "periodName"
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        verticalAlignment: Text.AlignVCenter
                        text: pageModel.periodName
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: VantorTheme.bodyLarge.font
                        color: VantorTheme.primaryText
                    }
                }

                CountsSwitchRow {
                    Layout.fillWidth: true
                    label: "Jahrespromotion"
                    counts: pageModel.isFullYear
                    onToggled: value => pageModel.isFullYear = value
                }

                FieldBox {
                    visible: pageModel.isFullYear
                    ExamTextField {
                        id: yearNameField
                        objectName: "yearNameField"
                        anchors.fill: parent
                        anchors.margins: 12
                        hint: "Benenne das Jahr..."
                        text: pageModel.yearName
                        onTextEdited: pageModel.yearName = text
                    }
                }

                VantorDropDown {
                    objectName: "partnerDropDown"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    visible: pageModel.isFullYear
                    controller: pageModel.partnerController
                    options: pageModel.partnerOptions
                    hintText: "Zählt zusammen mit..."
                    hintColor: yearNameField.placeholderTextColor
                    iconGlyph: "\ue313"
                    fillColor: VantorTheme.alternate
                    borderWidth: 1
                    borderColor: VantorTheme.secondaryBackground
                    borderRadius: 8
                    marginStart: 16
                    marginEnd: 16
                    Accessible.name: "Zählt zusammen mit..."
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    VTButtonWidget {
                        objectName: "saveButton"
                        Layout.fillWidth: true
                        text: pageModel.saveButtonLabel
                        tapAction: () => pageModel.save()
                        options: VTButtonOptions {
                            height: 50
                            color: VantorTheme.primary
                            borderRadius: 15
                            elevation: 2
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }

                    Text {
                        objectName: "statusIcon"
                        readonly property var looks: ({
                                "unknown": ["\ueb8b", VantorTheme.warning, "Kompatibilität unbekannt"],
                                "no": ["\ue5cd", VantorTheme.primary, "Nicht kompatibel"],
                                "yes": ["\ue5ca", VantorTheme.tertiary, "Kompatibel"]
                            })
                        readonly property var look: looks[pageModel.compatibilityStatus]
                        text: look[0]
                        color: look[1]
                        font.family: "Material Icons"
                        font.pixelSize: 32
                        Accessible.role: Accessible.StaticText
                        Accessible.name: look[2]
                    }
                }
            }
        }
    }
}

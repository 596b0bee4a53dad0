import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// Creates or changes the parent account: its name and the three sharing switches.
TafeloPage {
    id: root

    objectName: "ParentalControlEditWidget"
    title: "Account erstellen"
    titleBarVisible: !pageModel.accessDenied
    backAction: () => pageModel.back()

    ParentalControlEditModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    NoPermissionComponentWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width, 600)
        visible: pageModel.accessDenied && pageModel.noPermissionComponentModel !== null
        model: pageModel.noPermissionComponentModel
    }

    Flickable {
        id: scroller
        visible: !pageModel.accessDenied
        anchors {
            left: parent.left
            right: parent.right
            top: root.titleBar.bottom
            bottom: parent.bottom
        }
        clip: true
        contentHeight: content.implicitHeight + 100
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: Math.min(scroller.width - 32, 600)
            spacing: 12

            EntryTextField {
                objectName: "nameField"
                Layout.fillWidth: true
                label: "Account Name"
                placeholderText: activeFocus && text === "" ? "Account Name" : ""
                Accessible.name: label
                text: pageModel.name
                onTextEdited: pageModel.name = text
            }

            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Stundenplan"
                firstLine: "Gib den Stundenplan für deine Eltern"
                secondLine: "zur EInsicht Frei"
                checked: pageModel.timetableShared
                onToggled: checked => pageModel.setTimetableShared(checked)
            }
            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Noten"
                firstLine: "Gib die Noten für deine Eltern Frei"
                secondLine: "Deine Elternteil kann keine Noten eintragen"
                checked: pageModel.gradesShared
                onToggled: checked => pageModel.setGradesShared(checked)
            }
            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Absenzen"
                firstLine: "Gib deine Absenzen für deine Eltern"
                secondLine: "zur EInsicht Frei"
                checked: pageModel.absencesShared
                onToggled: checked => pageModel.setAbsencesShared(checked)
            }

            VTButtonWidget {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: "Account erstellen/aktualisieren"
                tapAction: () => pageModel.save()
                options: VTButtonOptions {
                    height: 50
                    color: VantorTheme.primary
                    borderRadius: 12
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                }
            }
        }
    }
}

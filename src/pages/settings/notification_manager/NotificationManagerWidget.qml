import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The notification options: the timetable and grade cards with their master switches and
// options, and "Speichern". The back arrow saves too.
TafeloPage {
    id: root

    title: "Benachrichtigungen"
    // Not awaited: the arrow has no busy state, every tap sends.
    backAction: () => {
        pageModel.back();
    }

    NotificationManagerModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    Flickable {
        anchors {
            top: root.titleBar.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        contentHeight: column.implicitHeight + 112
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 32, 600)
            x: (parent.width - width) / 2
            y: 16
            spacing: 20

            NotificationOptionsCard {
                Layout.fillWidth: true
                heading: "Stundenplan"

                VantorSwitch {
                    objectName: "timetableMasterSwitch"
                    on: pageModel.timetableMaster
                    onMoved: value => pageModel.setTimetableMaster(value)
                    Accessible.name: "Stundenplan Benachrichtigungen"
                }
                SettingsSwitchRow {
                    objectName: "option0"
                    Layout.fillWidth: true
                    visible: pageModel.timetableMaster
                    color: "transparent"
                    implicitHeight: 44
                    label: "Vertretungen/Ausfälle"
                    checked: pageModel.options[0]
                    onMoved: value => pageModel.setOption(0, value)
                }
                SettingsSwitchRow {
                    objectName: "option1"
                    Layout.fillWidth: true
                    visible: pageModel.timetableMaster
                    color: "transparent"
                    implicitHeight: 44
                    label: "Veranstaltungen"
                    checked: pageModel.options[1]
                    onMoved: value => pageModel.setOption(1, value)
                }
                SettingsSwitchRow {
                    objectName: "option2"
                    Layout.fillWidth: true
                    visible: pageModel.timetableMaster
                    color: "transparent"
                    implicitHeight: 44
                    label: "Raumänderungen"
                    checked: pageModel.options[2]
                    onMoved: value => pageModel.setOption(2, value)
                }
                SettingsSwitchRow {
                    objectName: "option3"
                    Layout.fillWidth: true
                    visible: pageModel.timetableMaster
                    color: "transparent"
                    implicitHeight: 44
                    label: "Lehreränderungen"
                    checked: pageModel.options[3]
                    onMoved: value => pageModel.setOption(3, value)
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    visible: pageModel.timetableMaster
                    spacing: 8
                    InfoText {
                        text: "Datum"
                        font: VantorTheme.bodyMedium.font
                        color: VantorTheme.primaryText
                    }
                    VantorSwitch {
                        objectName: "weekdaySwitch"
                        on: pageModel.options[5]
                        onMoved: value => pageModel.setWeekday(value)
                        Accessible.name: "Datum oder Wochentag"
                    }
                    InfoText {
                        text: "Wochentag"
                        font: VantorTheme.bodyMedium.font
                        color: VantorTheme.primaryText
                    }
                }
            }

            NotificationOptionsCard {
                Layout.fillWidth: true
                heading: "Noten"

                VantorSwitch {
                    objectName: "gradeMasterSwitch"
                    on: pageModel.gradeMaster
                    onMoved: value => pageModel.setGradeMaster(value)
                    Accessible.name: "Noten Benachrichtigungen"
                }
                SettingsSwitchRow {
                    objectName: "option6"
                    Layout.fillWidth: true
                    visible: pageModel.gradeMaster
                    color: "transparent"
                    implicitHeight: 44
                    label: "Privater Modus"
                    checked: pageModel.options[6]
                    onMoved: value => pageModel.setOption(6, value)
                }
                SettingsSwitchRow {
                    objectName: "option7"
                    Layout.fillWidth: true
                    visible: pageModel.gradeDetailsVisible
                    color: "transparent"
                    implicitHeight: 44
                    label: "Note anzeigen"
                    checked: pageModel.options[7]
                    onMoved: value => pageModel.setOption(7, value)
                }
                SettingsSwitchRow {
                    objectName: "option8"
                    Layout.fillWidth: true
                    visible: pageModel.gradeDetailsVisible
                    color: "transparent"
                    implicitHeight: 44
                    label: "Titel anzeigen"
                    checked: pageModel.options[8]
                    onMoved: value => pageModel.setOption(8, value)
                }
                InfoText {
                    Layout.fillWidth: true
                    visible: pageModel.gradeMaster
                    wrapMode: Text.WordWrap
                    text: "Im Privaten Modus wird nur angezeigt, dass neue Noten verfügbar sind, ohne weitere Details."
                    font: VantorTheme.bodySmall.font
                    color: VantorTheme.secondaryText
                }
            }

            VTButtonWidget {
                objectName: "saveButton"
                Layout.fillWidth: true
                text: "Speichern"
                iconGlyph: "\ue161"
                tapAction: () => pageModel.save()
                options: VTButtonOptions {
                    height: 50
                    color: VantorTheme.primary
                    borderRadius: 8
                    iconAlignment: Qt.AlignRight
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                }
            }
        }
    }
}

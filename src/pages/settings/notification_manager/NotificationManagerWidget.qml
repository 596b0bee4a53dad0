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
        services: AppServices
        pageArguments: root.pageArguments
    }

    Component.onCompleted: pageModel.start()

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

                SettingsSwitchRow {
                    objectName: "timetableMaster"
                    Layout.fillWidth: true
                    color: VantorTheme.primaryBackground
                    label: "Stundenplan Benachrichtigungen"
                    checked: pageModel.timetableMaster
                    onMoved: value => pageModel.setTimetableMaster(value)
                }
                Repeater {
                    model: [["Vertretungen/Ausfälle", 0], ["Veranstaltungen", 1], ["Raumänderungen", 2], ["Lehreränderungen", 3]]
                    SettingsSwitchRow {
                        required property var modelData
                        objectName: "option" + modelData[1]
                        Layout.fillWidth: true
                        visible: pageModel.timetableMaster
                        color: "transparent"
                        implicitHeight: 44
                        label: modelData[0]
                        checked: pageModel.options[modelData[1]]
                        onMoved: value => pageModel.setOption(modelData[1], value)
                    }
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
                    SettingsSwitch {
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

                SettingsSwitchRow {
                    objectName: "gradeMaster"
                    Layout.fillWidth: true
                    color: VantorTheme.primaryBackground
                    label: "Noten Benachrichtigungen"
                    checked: pageModel.gradeMaster
                    onMoved: value => pageModel.setGradeMaster(value)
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
                Repeater {
                    model: [["Note anzeigen", 7], ["Titel anzeigen", 8]]
                    SettingsSwitchRow {
                        required property var modelData
                        objectName: "option" + modelData[1]
                        Layout.fillWidth: true
                        visible: pageModel.gradeMaster && pageModel.gradeDetailsVisible
                        color: "transparent"
                        implicitHeight: 44
                        label: modelData[0]
                        checked: pageModel.options[modelData[1]]
                        onMoved: value => pageModel.setOption(modelData[1], value)
                    }
                }
                InfoText {
                    Layout.fillWidth: true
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

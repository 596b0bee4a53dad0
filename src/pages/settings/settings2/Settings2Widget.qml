import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The settings tab: who is signed in, the two notification switches, the entries, the version
// and "Log Out".
TafeloPage {
    id: root

    accessibleTitle: "Settings"
    color: VantorTheme.secondaryBackground

    Settings2Model {
        id: pageModel
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.firstFrame()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 32, 600)
            x: (parent.width - width) / 2
            y: 24
            spacing: 12

            SettingsHeader {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                firstName: pageModel.firstName
                lastName: pageModel.lastName
                email: pageModel.email
                emailVisible: !pageModel.isParentalMode
            }

            InfoText {
                text: "Allgemein"
                font: VantorTheme.labelLarge.font
                color: VantorTheme.secondaryText
            }

            SettingsSwitchRow {
                objectName: "gradeNotifications"
                Layout.fillWidth: true
                label: "Noten Benachrichtigung"
                checked: pageModel.gradeSwitchValue
                onMoved: value => pageModel.setGradeSwitch(value)
            }

            SettingsSwitchRow {
                objectName: "timetableNotifications"
                Layout.fillWidth: true
                label: "Stundenplan Benachrichtigung"
                checked: pageModel.timetableSwitchValue
                onMoved: value => pageModel.setTimetableSwitch(value)
            }

            SettingsEntry {
                objectName: "parentalAccessEntry"
                Layout.fillWidth: true
                visible: !pageModel.isParentalMode
                label: "Eltern Zugriff"
                iconGlyph: "\ue897"
                onTapped: pageModel.openParentalAccess()
            }

            SettingsEntry {
                objectName: "rateEntry"
                Layout.fillWidth: true
                label: "App Bewerten"
                iconGlyph: "\ue838"
                iconColor: "#C9C046"
                onTapped: pageModel.openRatingPage()
            }

            SettingsEntry {
                objectName: "feedbackEntry"
                Layout.fillWidth: true
                label: "Bug Melden/Feature Request"
                iconGlyph: "\ue868"
                onTapped: pageModel.openFeedback()
            }

            SettingsEntry {
                objectName: "privacyEntry"
                Layout.fillWidth: true
                label: "Datschenschutzbestimmungen"
                iconGlyph: "\ue32a"
                labelColor: VantorTheme.secondaryText
                onTapped: pageModel.openPrivacyPolicy()
            }

            SettingsEntry {
                objectName: "deletionEntry"
                Layout.fillWidth: true
                label: "Account Löschen"
                iconGlyph: "\ue872"
                labelColor: VantorTheme.secondaryText
                onTapped: pageModel.openAccountDeletion()
            }

            SettingsVersion {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                version: pageModel.versionText
            }

            VTButtonWidget {
                objectName: "logOutButton"
                Layout.alignment: Qt.AlignHCenter
                text: "Log Out"
                tapAction: () => pageModel.logOut()
                options: VTButtonOptions {
                    width: 130
                    height: 50
                    color: VantorTheme.primary
                    borderRadius: 8
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                }
            }

            Item {
                Layout.preferredHeight: 100
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The older settings page, alone: who is signed in, the notification switches, the entries,
// "Log Out" and the disclaimer.
TafeloPage {
    id: root

    accessibleTitle: "Settings"
    color: VantorTheme.secondaryBackground

    SettingsModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.firstFrame()
    }

    // A tap outside the controls leaves the keyboard focus where it is.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }

    SettingsHeader {
        id: header
        x: 20
        y: 24
        width: parent.width - 40
        firstName: pageModel.firstName
        lastName: pageModel.lastName
        email: pageModel.email
    }

    Rectangle {
        id: divider
        anchors.top: header.bottom
        anchors.topMargin: 16
        width: parent.width
        height: 1
        color: VantorTheme.alternate
    }

    Rectangle {
        anchors {
            top: divider.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 20
            bottomMargin: 72
        }
        radius: 12
        color: VantorTheme.secondaryBackground
        clip: true

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VantorScrollBar {}

            ColumnLayout {
                id: column
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10

                SettingsSectionLabel {
                    Layout.fillWidth: true
                    text: "Account Informationen"
                }
                SettingsSwitchRow {
                    objectName: "timetableNotifications"
                    Layout.fillWidth: true
                    label: "Stundenplan Benachrichtigung"
                    checked: pageModel.timetableSwitchValue
                    onMoved: value => pageModel.setTimetableSwitch(value)
                }
                SettingsSwitchRow {
                    objectName: "gradeNotifications"
                    Layout.fillWidth: true
                    label: "Noten Benachrichtigung"
                    checked: pageModel.gradeSwitchValue
                    onMoved: value => pageModel.setGradeSwitch(value)
                }
                SettingsEntry {
                    objectName: "notificationManagerEntry"
                    Layout.fillWidth: true
                    label: "Benachrichtigungsmanager"
                    onTapped: pageModel.openNotificationManager()
                }
                SettingsEntry {
                    objectName: "parentalAccessEntry"
                    Layout.fillWidth: true
                    label: "Eltern Zugriff"
                    onTapped: pageModel.openParentalAccess()
                }
                SettingsSectionLabel {
                    Layout.fillWidth: true
                    text: "Support"
                }
                SettingsEntry {
                    objectName: "rateEntry"
                    Layout.fillWidth: true
                    label: "App Bewerten"
                    trailingText: "⭐⭐⭐⭐⭐"
                    trailingColor: "#FFE300"
                    onTapped: pageModel.openRating()
                }
                SettingsEntry {
                    objectName: "feedbackEntry"
                    Layout.fillWidth: true
                    label: "Bug Report/Feature Request"
                    onTapped: pageModel.openFeedback()
                }
                SettingsEntry {
                    objectName: "socialEntry"
                    Layout.fillWidth: true
                    label: "Folge uns "
                    trailingText: "\uf16d"
                    trailingFamily: "Font Awesome 6 Brands"
                    onTapped: pageModel.openSocialProfile()
                }
                SettingsEntry {
                    objectName: "deletionEntry"
                    Layout.fillWidth: true
                    label: "Account Löschen"
                    labelColor: VantorTheme.secondaryText
                    onTapped: pageModel.openAccountDeletion()
                }
                SettingsEntry {
                    objectName: "privacyEntry"
                    Layout.fillWidth: true
                    label: "Datenschutzbestimmungen"
                    labelColor: VantorTheme.secondaryText
                    onTapped: pageModel.openPrivacyPolicy()
                }
                SettingsVersion {
                    Layout.alignment: Qt.AlignHCenter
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
                        color: VantorTheme.secondaryBackground
                        borderColor: VantorTheme.alternate
                        borderWidth: 2
                        borderRadius: 8
                        textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": VantorTheme.secondaryText})
                    }
                }
                AnimateOnPageLoad {
                    Layout.fillWidth: true
                    Layout.preferredHeight: disclaimer.implicitHeight
                    info: FadeInSlideUpAnimation {}

                    InfoText {
                        id: disclaimer
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: pageModel.disclaimer
                        font: VantorTheme.overrideStyle(VantorTheme.labelSmall, {"fontSize": 11}).font
                        color: VantorTheme.secondaryText
                    }
                }
            }
        }
    }
}

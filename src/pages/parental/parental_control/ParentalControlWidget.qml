import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// The parent account: its details and code, copying, sharing, editing and the three read-only
// sharing switches.
TafeloPage {
    id: root

    objectName: "ParentalControlWidget"
    title: "Elternzugriff"
    titleBarVisible: !pageModel.accessDenied
    backAction: () => pageModel.back()

    ParentalControlModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.afterFirstFrame()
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
            y: 8
            width: Math.min(scroller.width - 32, 600)
            spacing: 12

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: account.implicitHeight + 32
                radius: 12
                color: VantorTheme.secondaryBackground

                ColumnLayout {
                    id: account
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    AccountRow {
                        Layout.fillWidth: true
                        label: "Schule:"
                        value: pageModel.school
                    }
                    AccountRow {
                        Layout.fillWidth: true
                        label: "Schüler-Email:"
                        value: pageModel.email
                    }
                    AccountRow {
                        Layout.fillWidth: true
                        label: "Name:"
                        value: pageModel.profileName
                        style: VantorTheme.titleLarge
                    }

                    // A tap anywhere on the card copies the code.
                    AbstractButton {
                        id: codeCard
                        objectName: "codeCard"
                        Layout.fillWidth: true
                        implicitHeight: 72
                        text: "Code " + pageModel.code + " kopieren"
                        Accessible.name: text
                        Accessible.onPressAction: pageModel.copyCode()
                        onClicked: pageModel.copyCode()
                        KeyActivation.onActivated: pageModel.copyCode()

                        FocusFrame {
                            cornerRadius: 12
                        }

                        background: Rectangle {
                            radius: 12
                            color: VantorTheme.primaryBackground
                            border.width: 2
                            border.color: VantorTheme.alternate
                        }
                        contentItem: RowLayout {
                            spacing: 8
                            Text {
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                textFormat: Text.PlainText
                                text: pageModel.code
                                font.pixelSize: 36
                                font.weight: Font.Bold
                                font.letterSpacing: 4
                                color: "white"
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 16
                                elide: Text.ElideRight
                            }
                            Text {
                                Layout.rightMargin: 12
                                text: "\ue14d"
                                font.family: "Material Icons Round"
                                font.pixelSize: 28
                                color: VantorTheme.secondaryText
                            }
                        }
                    }

                    VTButtonWidget {
                        objectName: "shareButton"
                        Layout.fillWidth: true
                        visible: pageModel.codeShareable
                        text: "Code teilen"
                        iconGlyph: "\ue80d"
                        tapAction: () => pageModel.shareCode()
                        options: VTButtonOptions {
                            height: 50
                            color: VantorTheme.primary
                            borderRadius: 12
                            iconPadding: 4
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }

                    VTButtonWidget {
                        objectName: "editButton"
                        Layout.fillWidth: true
                        text: "Account bearbeiten"
                        tapAction: () => pageModel.editAccount()
                        options: VTButtonOptions {
                            height: 50
                            color: VantorTheme.accent1
                            borderRadius: 12
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }
                }
            }

            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Stundenplan"
                checked: pageModel.timetableShared
                operable: false
            }
            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Noten"
                checked: pageModel.gradesShared
                operable: false
            }
            SharingSwitchCard {
                Layout.fillWidth: true
                title: "Absenzen"
                checked: pageModel.absencesShared
                operable: false
            }
        }
    }
}

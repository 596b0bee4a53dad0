import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// The parent's sign-in page.
TafeloPage {
    id: root
    accessibleTitle: "Elternzugang"

    objectName: "ParentalCodeWidget"
    color: VantorTheme.secondaryBackground

    ParentalCodeModel {
        id: model
    }

    Component.onCompleted: emailField.forceActiveFocus()

    EntryHeader {
        id: header
        width: parent.width
        height: 210
        title: "Elternzugriff"
        subtitle: "Gib die E-Mail und den Code des Schülers unten ein"
    }

    EntryPanel {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        SchoolDropDown {
            width: parent.width
            school: model.school
        }

        EntryTextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            label: "Email"
            Accessible.name: label
            text: model.email
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: model.email = text
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: pin.height + 30
            color: "transparent"
            radius: 12
            border.width: 2
            border.color: VantorTheme.alternate

            PinCodeField {
                id: pin
                objectName: "pinCodeField"
                x: 16
                y: 15
                width: parent.width - 32
                controller: model.pinCode
            }
        }

        Item {
            width: parent.width
            height: 52 + 8 + 4

            VTButtonWidget {
                objectName: "loginButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                text: "Login"
                tapAction: () => model.login()
                options: VTButtonOptions {
                    width: 230
                    height: 52
                    color: VantorTheme.primary
                    elevation: 3
                    borderRadius: 12
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                }
            }
        }

        VTButtonWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Intranet Login"
            tapAction: () => model.openStudentSignIn()
            options: VTButtonOptions {
                width: 230
                height: 52
                leftPadding: 16
                rightPadding: 16
                color: VantorTheme.accent1
                borderRadius: 8
                textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
            }
        }

        AnimateOnPageLoad {
            width: parent.width
            info: FadeInSlideUpAnimation {}

            PrivacyLink {
                topPadding: 20
                onTapped: model.openPrivacyPolicy()
            }
        }

        AnimateOnPageLoad {
            width: parent.width
            info: FadeInSlideUpAnimation {}

            EntryDisclaimer {
                topPadding: 10
                text: model.disclaimer
            }
        }
    }
}

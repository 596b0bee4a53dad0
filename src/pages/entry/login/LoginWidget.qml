import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The student's sign-in page.
TafeloPage {
    id: root
    accessibleTitle: "Anmelden"

    objectName: "LoginWidget"
    color: VantorTheme.secondaryBackground

    LoginModel {
        id: model
        theme: VantorTheme
    }

    Component.onCompleted: emailField.forceActiveFocus()

    // The opening action runs once the first frame is out, on every opening.
    AfterFirstFrame {
        onRan: model.open()
    }

    GradientCard {
        id: header
        width: parent.width
        height: 200

        Column {
            anchors.centerIn: parent
            spacing: 6

            AnimateOnPageLoad {
                anchors.horizontalCenter: parent.horizontalCenter
                info: LogoPopInAnimation {}

                EntryLogoBox {}
            }

            AnimateOnPageLoad {
                anchors.horizontalCenter: parent.horizontalCenter
                info: FadeInSlideUpAnimation {
                    delay: 100
                }

                InfoText {
                    text: "Login"
                    font.family: VantorTheme.titleMedium.font.family
                    font.weight: VantorTheme.titleMedium.font.weight
                    font.pixelSize: 25
                    color: "white"
                }
            }
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 500)
        anchors.bottomMargin: 16
        contentHeight: panel.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        AnimateOnPageLoad {
            id: panel
            width: scroller.width
            info: AnimationInfo {
                FadeEffect {
                    delay: 200
                    duration: 400
                    curve: Easing.InOutQuad
                }
                MoveEffect {
                    delay: 200
                    duration: 400
                    curve: Easing.InOutQuad
                    begin: Qt.point(0, 60)
                    end: Qt.point(0, 0)
                }
                TiltEffect {
                    delay: 200
                    duration: 400
                    curve: Easing.InOutQuad
                    begin: Qt.point(-0.349, 0)
                    end: Qt.point(0, 0)
                }
            }

            Column {
                Item {
                    width: parent.width
                    height: 8
                }

                SchoolDropDown {
                    width: parent.width
                    school: model.school
                }

                Item {
                    width: parent.width
                    height: 8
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

                Item {
                    width: parent.width
                    height: 8
                }

                // The eye beside the field, not inside it: a secret field has nothing below it on the
                // accessibility tree.
                Item {
                    width: parent.width
                    height: passwordField.height

                    EntryTextField {
                        id: passwordField
                        objectName: "passwordField"
                        width: parent.width
                        label: "Passwort"
                        endSpace: 32
                        secretText: true
                        text: model.password
                        echoMode: model.passwordVisibility ? TextInput.Normal : TextInput.Password
                        onTextEdited: model.password = text
                    }

                    Text {
                        anchors.right: passwordField.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: passwordField.verticalCenter
                        text: model.passwordIconGlyph
                        font.family: "Material Icons Outlined"
                        font.pixelSize: 24
                        color: VantorTheme.secondaryText
                        Accessible.role: Accessible.Button
                        Accessible.name: model.passwordVisibility ? "Passwort verbergen" : "Passwort anzeigen"
                        Accessible.onPressAction: model.togglePasswordVisibility()

                        TapHandler {
                            onTapped: model.togglePasswordVisibility()
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 16
                }

                VTButtonWidget {
                    objectName: "loginButton"
                    anchors.horizontalCenter: parent.horizontalCenter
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

                Item {
                    width: parent.width
                    height: 8
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8

                    VTButtonWidget {
                        text: "Elternzugriff"
                        tapAction: () => model.openParentalAccess()
                        options: VTButtonOptions {
                            width: 110
                            height: 52
                            leftPadding: 16
                            rightPadding: 16
                            color: VantorTheme.accent3
                            borderRadius: 8
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }

                    VTButtonWidget {
                        text: "Mensa Menü"
                        tapAction: () => model.openCafeteriaMenu()
                        options: VTButtonOptions {
                            width: 110
                            height: 52
                            leftPadding: 16
                            rightPadding: 16
                            color: VantorTheme.accent1
                            borderRadius: 8
                            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 20
                }

                AnimateOnPageLoad {
                    width: parent.width
                    info: FadeInSlideUpAnimation {}

                    PrivacyLink {
                        onTapped: model.openPrivacyPolicy()
                    }
                }

                Item {
                    width: parent.width
                    height: 20
                }

                AnimateOnPageLoad {
                    width: parent.width
                    info: FadeInSlideUpAnimation {}

                    EntryDisclaimer {
                        text: model.disclaimer
                    }
                }
            }
        }
    }
}

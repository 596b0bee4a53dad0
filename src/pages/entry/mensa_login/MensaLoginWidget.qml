import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The cafeteria menu of a chosen school, without signing in.
TafeloPage {
    id: root
    accessibleTitle: "Mensa-Anmeldung"

    objectName: "MensaLoginWidget"
    color: VantorTheme.secondaryBackground

    MensaLoginModel {
        id: model
    }

    EntryHeader {
        id: header
        width: parent.width
        height: 210
        title: "Mensa Menü"
        subtitle: "Gib die Schule an, für welche du das Mensa Menü sehen möchtest"
        subtitleSize: 12
    }

    EntryPanel {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        SchoolDropDown {
            width: parent.width
            school: model.school
        }

        Item {
            width: parent.width
            height: 52 + 8 + 4

            VTButtonWidget {
                objectName: "viewButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                text: "Ansehen"
                iconGlyph: "\ue417"
                iconFamily: "Material Icons Round"
                iconSize: 20
                tapAction: () => model.viewMenu()
                options: VTButtonOptions {
                    width: 230
                    height: 52
                    color: VantorTheme.primary
                    elevation: 3
                    borderRadius: 12
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white", "fontSize": 14})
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

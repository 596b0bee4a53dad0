import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// In place of an embedded browser: a card that opens the address in the system browser.
Rectangle {
    id: root

    property string content
    // Off: the button only reports the press, and the page opens an address it makes then (one
    // that carries a token that may have been renewed).
    property bool opensContent: true

    signal openPressed

    function open() {
        root.openPressed();
        if (root.opensContent)
            UrlLauncher.launchExternal(root.content);
    }

    width: Window.window ? Window.window.width : implicitWidth
    implicitWidth: 360
    color: VantorTheme.primaryBackground
    radius: 8

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\ue89d"
            color: "white"
            font.family: "Material Icons Round"
            font.pixelSize: 44
        }
        Item {
            width: 1
            height: 16
        }
        InfoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Orvane GPT"
            color: "white"
            font.pixelSize: 18
            font.weight: Font.Bold
        }
        InfoText {
            x: 24
            width: parent.width - 48
            topPadding: 8
            bottomPadding: 8
            text: "Der In-App Browser ist unter Windows eingeschränkt. Nutze den Button unten, um den Chat fortzuführen."
            color: VantorTheme.secondaryText
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            width: 1
            height: 12
        }
        Button {
            id: openButton
            objectName: "openInBrowser"
            anchors.horizontalCenter: parent.horizontalCenter
            leftPadding: 32
            rightPadding: 32
            topPadding: 16
            bottomPadding: 16
            text: "Chat im Browser öffnen"
            font.capitalization: Font.MixedCase
            Material.foreground: "white"
            contentItem: Text {
                textFormat: Text.PlainText
                text: openButton.text
                font: openButton.font
                color: openButton.Material.foreground
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            // The style's raised fill is a layer effect, which the software renderer leaves out.
            background: Rectangle {
                implicitHeight: 48
                radius: 4
                color: openButton.down ? Qt.darker("#4B39EF", 1.2) : "#4B39EF"
            }
            Accessible.name: text
            Accessible.onPressAction: root.open()
            onClicked: root.open()
            KeyActivation.onActivated: root.open()

            FocusFrame {
                cornerRadius: 4
            }
        }
    }
}

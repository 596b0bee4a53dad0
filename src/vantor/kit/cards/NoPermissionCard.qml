import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// The card a data page shows when the backend refused it the data, with one way out.
Item {
    id: card

    property string buttonText
    property string buttonIconGlyph
    property color buttonColor
    // A function run by the button.
    property var buttonAction

    implicitWidth: 400
    implicitHeight: box.implicitHeight

    Rectangle {
        id: box
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        implicitHeight: column.implicitHeight + 48
        color: VantorTheme.secondaryBackground
        radius: 12

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 16

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "\ue897"
                font.family: "Material Icons Round"
                font.pixelSize: 64
                color: VantorTheme.error
                Accessible.ignored: true
            }

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: "Zugriff verweigert"
                font: VantorTheme.headlineMedium.font
                color: VantorTheme.error
            }

            InfoText {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: "Du darfst nicht auf diese Seite zugreifen"
                font: VantorTheme.bodyMedium.font
                color: VantorTheme.bodyMedium.color
            }

            VTButtonWidget {
                Layout.alignment: Qt.AlignHCenter
                text: card.buttonText
                iconGlyph: card.buttonIconGlyph
                iconFamily: "Material Icons Round"
                iconSize: 15
                tapAction: card.buttonAction
                options: VTButtonOptions {
                    textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {
                        "color": VantorTheme.info,
                        "useDownloadableFont": true
                    })
                    elevation: 0
                    height: 48
                    width: 200
                    padding: 8
                    color: card.buttonColor
                    iconColor: VantorTheme.info
                    iconPadding: 0
                    borderRadius: 12
                    borderColor: "transparent"
                }
            }
        }
    }
}

import QtQuick
import Tafelo.Shell

// Shows the snack-bar queue's current notice at the bottom of the window.
Rectangle {
    readonly property SnackBarService service: AppServices.snackBars

    visible: service.showing
    height: label.implicitHeight + 28
    color: service.backgroundColor
    radius: 4
    Accessible.role: Accessible.AlertMessage
    Accessible.name: service.text

    Text {
        id: label
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            margins: 16
        }
        color: parent.service.textColor
        font.family: "Roboto"
        font.pixelSize: 14
        text: parent.service.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
}

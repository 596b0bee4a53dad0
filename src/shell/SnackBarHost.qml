import QtQuick
import Tafelo.Shell

// Shows the snack-bar queue's current notice at the bottom of its parent (the window), floating
// above the tab bar while the tab shell shows. It takes the taps inside it; those beside it reach
// the page.
Rectangle {
    readonly property SnackBarService service: AppServices.snackBars

    anchors {
        left: parent.left
        right: parent.right
        bottom: parent.bottom
        margins: 8
        bottomMargin: AppServices.router.shellShowing ? TabBarGeometry.room + 8 : 8
    }
    visible: service.showing
    height: label.implicitHeight + 28
    color: service.backgroundColor
    radius: 4
    Accessible.role: Accessible.AlertMessage
    Accessible.name: service.text

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }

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

import QtQuick
import QtQuick.Controls
import Tafelo.Shell

ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Tafelo"
    color: "#14181B"

    NavigationHost {
        anchors.fill: parent
    }

    SnackBarHost {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 8
        }
    }
}

import QtQuick
import QtQuick.Controls
import Tafelo.Shell

// Everything the window shows once it has started: the navigation stack and the snack bars.
Page {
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

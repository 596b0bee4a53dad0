import QtQuick
import Tafelo.Shell

// Stands in for a page class that has no view yet.
Rectangle {
    id: placeholder

    property PageArguments pageArguments
    property string pageName
    property real tabBarRoom

    objectName: "placeholder_" + pageName

    color: "#14181B"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.pixelSize: 16
        text: placeholder.pageName
        textFormat: Text.PlainText
    }
}

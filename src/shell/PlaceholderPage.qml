import QtQuick
import Tafelo.Kit
import Tafelo.Shell

// Stands in for a page class that has no view yet.
Rectangle {
    id: placeholder

    property PageArguments pageArguments
    property string pageName
    property real tabBarRoom

    objectName: "placeholder_" + pageName

    color: VantorTheme.primaryBackground

    Text {
        anchors.centerIn: parent
        color: VantorTheme.primaryText
        font.pixelSize: 16
        text: placeholder.pageName
        textFormat: Text.PlainText
    }
}

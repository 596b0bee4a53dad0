import QtQuick

// Stands in for a page class that has no view yet.
Rectangle {
    property QtObject pageArguments
    property string pageName

    objectName: "placeholder_" + pageName

    color: "#14181B"

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.pixelSize: 16
        text: pageName
        textFormat: Text.PlainText
    }
}

import QtQuick

// Shown for a day or a week without lessons.
Column {
    spacing: 6

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "\ue8b5"
        color: "#CE035F"
        font.family: "Material Icons"
        font.pixelSize: 48
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Keine Lektionen Heute!"
        color: "white"
        font.family: "Roboto"
        font.pixelSize: 18
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Schaue später nochmals vorbei!"
        color: "#95A1AC"
        font.family: "Roboto"
        font.pixelSize: 14
    }
}

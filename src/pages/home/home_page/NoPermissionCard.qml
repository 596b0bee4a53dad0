import QtQuick

// Stands in for the shared access-denied card of the timetable until the control kit has it.
Column {
    anchors.centerIn: parent
    spacing: 8

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "\ue897"
        color: "#CE035F"
        font.family: "Material Icons"
        font.pixelSize: 48
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Zugriff verweigert"
        color: "white"
        font.family: "Roboto"
        font.pixelSize: 20
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Du darfst nicht auf diese Seite zugreifen"
        color: "#95A1AC"
        font.family: "Roboto"
        font.pixelSize: 14
    }
}

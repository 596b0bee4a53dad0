import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A spinning ring without a value, centred in the space it gets.
Item {
    property real size: 50
    property color color: "#CE035F"

    BusyIndicator {
        anchors.centerIn: parent
        width: parent.size
        height: parent.size
        running: true
        Material.accent: parent.color
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// A spinning ring without a value, centred in the space it gets.
Item {
    property real size: 50
    property color color: VantorTheme.primary

    BusyIndicator {
        objectName: "busyRing"
        anchors.centerIn: parent
        width: parent.size
        height: parent.size
        // The ring is drawn at the size given, without the style's room around it.
        padding: 0
        running: true
        Material.accent: parent.color
    }
}

import QtQuick
import Tafelo.Kit

// What a list shows at its top while it is pulled down to refresh: the busy ring on a dark disc.
Rectangle {
    id: disc

    property color ringColor: VantorTheme.primary

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: VantorTheme.primaryBackground

    MyCircularProgressIndicator {
        anchors.fill: parent
        size: 28
        color: disc.ringColor
    }
}

import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// The application's scroll bar: 5 thick, rounded, shown only while scrolling, not draggable.
ScrollBar {
    id: bar

    interactive: false
    policy: ScrollBar.AsNeeded
    implicitWidth: orientation === Qt.Vertical ? 5 : 0
    implicitHeight: orientation === Qt.Horizontal ? 5 : 0
    padding: 0
    contentItem: Rectangle {
        radius: 5
        color: VantorTheme.accent1
        opacity: bar.active ? 1 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }
    // The style fades the background in and out: it must be an item, though it draws nothing.
    background: Item {}
}

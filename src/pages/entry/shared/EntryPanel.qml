import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// The content panel of the parent sign-in and the cafeteria entry: at most 500 wide, top
// corners rounded, its items 8 apart in a scrolling column.
Item {
    id: panel

    default property alias content: column.data

    Rectangle {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 500)
        height: parent.height
        color: VantorTheme.secondaryBackground
        radius: 32

        // Square bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: parent.color
        }

        Flickable {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.topMargin: 16
            anchors.rightMargin: 16
            anchors.bottomMargin: 24
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VantorScrollBar {}

            Column {
                id: column
                width: parent.width
                spacing: 8
            }
        }
    }
}

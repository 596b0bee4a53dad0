import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// One list of entry cards, or the empty card; the "Absenzen" list can be pulled down, which
// shows the ring for a moment and loads nothing.
Item {
    id: root

    required property AbsenceEntriesModel entries
    required property string emptyText
    property bool pullable: false

    // A card was tapped: its row and its centre in window coordinates.
    signal entryTapped(int row, point centre)

    EmptyAbsencesWidget {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: list.count === 0
        text: root.emptyText
    }

    MyCircularProgressIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 30
        height: 30
        size: 30
        color: "#CE035F"
        visible: root.pullable && list.dragging && list.contentY < list.originY - 40
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: count > 0
        clip: true
        spacing: 8
        boundsBehavior: root.pullable ? Flickable.DragOverBounds : Flickable.StopAtBounds
        model: root.entries
        delegate: AbsenceEntryCard {
            required property int index
            width: ListView.view.width
            onTapped: root.entryTapped(index, mapToItem(null, width / 2, height / 2))
        }
    }
}

import QtQuick
import Tafelo.Kit
import Tafelo.Pages

// One list of entry cards, or the empty card; the "Absenzen" list can be pulled down, which
// shows the ring for a moment and loads nothing. The dark cards lie on a lighter panel.
Rectangle {
    id: root

    required property AbsenceEntriesModel entries
    required property string emptyText
    property bool pullable: false

    // A card was tapped: its row and its centre in window coordinates.
    signal entryTapped(int row, point centre)

    radius: 12
    color: list.count > 0 ? VantorTheme.secondaryBackground : "transparent"

    EmptyAbsencesWidget {
        anchors.left: parent.left
        anchors.right: parent.right
        visible: list.count === 0
        text: root.emptyText
    }

    // Made only while pulled: a spinning ring that is not shown still draws every frame.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        z: 1
        active: root.pullable && list.dragging && list.contentY < list.originY - 40
        sourceComponent: PullRefreshRing {}
    }

    Flickable {
        id: list
        readonly property int count: cards.count
        anchors.fill: parent
        anchors.margins: 8
        visible: count > 0
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: root.pullable ? Flickable.DragOverBounds : Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 8

            Repeater {
                id: cards
                model: root.entries
                delegate: AbsenceEntryCard {
                    required property int index
                    width: parent ? parent.width : 0
                }
                onItemAdded: (index, item) => item.tapped.connect(() => root.entryTapped(index, item.mapToItem(null, item.width / 2, item.height / 2)))
            }
        }
    }
}

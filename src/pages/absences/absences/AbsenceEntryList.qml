pragma ComponentBehavior: Bound

import QtQuick
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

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

    VantorListView {
        id: list
        anchors.fill: parent
        anchors.margins: 8
        visible: count > 0
        spacing: 8
        boundsBehavior: root.pullable ? Flickable.DragOverBounds : Flickable.StopAtBounds
        model: root.entries
        delegate: AbsenceEntryCard {
            id: card
            required property int index
            width: ListView.view.width
            onTapped: root.entryTapped(card.index, card.mapToItem(null, card.width / 2, card.height / 2))
        }
    }
}

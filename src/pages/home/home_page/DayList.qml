import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// One day's lesson cards on a rounded panel; pulling the list down reloads the week.
Rectangle {
    id: panel

    required property HomePageModel model
    required property int day
    // Inside the tab shell: the room left after the last lesson for the bar.
    property real tabBarRoom: 0
    readonly property DaySlotsModel slots: model.dayModel(day)
    readonly property int slotCount: cardRepeater.count
    readonly property alias list: lessons

    radius: 12
    color: VantorTheme.secondaryBackground

    EmptyTimetableWidget {
        anchors.centerIn: parent
        visible: panel.slotCount === 0
    }

    MyCircularProgressIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 30
        height: 30
        size: 30
        visible: panel.model.refreshingDay === panel.day
    }

    Flickable {
        id: lessons
        objectName: "dayList" + panel.day
        anchors.fill: parent
        anchors.margins: 8
        contentHeight: cards.implicitHeight
        bottomMargin: panel.tabBarRoom
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Tab walks the shown day alone: the other days' cards lie beside the view, out of sight.
        enabled: panel.SwipeView.isCurrentItem
        onDragEnded: {
            if (contentY < -70)
                panel.model.pullToRefresh(panel.day);
        }

        Column {
            id: cards
            width: parent.width
            spacing: 8

            Repeater {
                id: cardRepeater
                model: panel.slots
                delegate: TimetablePortraitLessonWidget {
                    required property int index
                    width: parent ? parent.width : 0
                    slotIndex: index
                }
                onItemAdded: (index, item) => item.slotTapped.connect((slot, which, centre) => panel.model.tapSlotLesson(panel.day, slot, which, centre.x, centre.y))
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// A course list: one course row per shown course, the empty card for an empty list. Pulling a
// list with rows down runs pullAction, with a ring at the top until it ends.
Item {
    id: list

    required property VisibleCoursesModel courses
    required property bool empty
    // A function that may return a PendingAction.
    property var pullAction
    // Inside the tab shell: the room left after the last row for the bar.
    property real tabBarRoom: 0
    signal opened(int row)

    EmptyGradesWidget {
        objectName: "emptyGrades"
        anchors.centerIn: parent
        width: Math.min(parent.width, 400)
        visible: list.empty
    }

    BusyState {
        id: pulling
    }

    // Made only while a pull runs: a spinning ring that is not shown still draws every frame.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        z: 1
        active: pulling.busy
        sourceComponent: PullRefreshRing {}
    }

    VantorListView {
        objectName: "courseList"
        anchors.fill: parent
        visible: !list.empty
        spacing: 8
        bottomMargin: list.tabBarRoom
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: {
            if (contentY < -70 && list.pullAction)
                pulling.run(list.pullAction);
        }
        model: list.courses
        delegate: CourseComponentWidget {
            id: row
            required property int index
            width: ListView.view.width
            onTapped: list.opened(row.index)
        }
    }
}

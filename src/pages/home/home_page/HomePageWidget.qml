import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tafelo.Shell
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// The home tab: week navigation and the week's timetable, as day tabs below a window width of
// 479 and as a week table from there up.
TafeloPage {
    id: root
    accessibleTitle: "Stundenplan"

    readonly property bool wide: homeModel.isWideLayout(Window.width > 0 ? Window.width : width)

    HomePageModel {
        id: homeModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    // The start-up work runs after the first frame.
    AfterFirstFrame {
        onRan: homeModel.start()
    }

    NoPermissionComponentTimetableWidget {
        anchors.fill: parent
        visible: !homeModel.hasTimetable && homeModel.noPermissionComponentTimetableModel !== null
        model: homeModel.noPermissionComponentTimetableModel
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        visible: homeModel.hasTimetable
        spacing: 10

        HomeHeader {
            objectName: "homeHeader"
            Layout.fillWidth: true
            Layout.maximumWidth: 600
            Layout.alignment: Qt.AlignHCenter
            model: homeModel
        }

        // Only the layout of the window's width is built: the other's cards would fill memory
        // and never show.
        Loader {
            active: !root.wide
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            Component.onCompleted: setSource(Qt.resolvedUrl("DayTabs.qml"), {
                "objectName": "dayTabs",
                "model": homeModel,
                "tabBarRoom": root.tabBarRoom
            })
        }

        Loader {
            active: root.wide
            visible: active && homeModel.tableItems.length > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Component.onCompleted: setSource(Qt.resolvedUrl("WeekTable.qml"), {
                "objectName": "weekTable",
                "model": homeModel,
                "endRoom": root.tabBarRoom
            })
        }

        // A week without rows shows the empty card in place of the table.
        Item {
            visible: root.wide && homeModel.tableItems.length === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyTimetableWidget {
                objectName: "emptyWeek"
                anchors.centerIn: parent
            }
        }
    }

    // The first-start tour over the whole window, while one exists.
    Repeater {
        parent: root.Window.contentItem ?? root
        model: homeModel.walkthroughController ? [homeModel.walkthroughController] : []
        delegate: CoachMarkOverlay {
            required property CoachMarkController modelData
            objectName: "walkthroughOverlay"
            controller: modelData
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// The five day tabs and their lists of lesson cards, moved by one tab controller.
ColumnLayout {
    id: tabs

    required property HomePageModel model
    // Inside the tab shell: the room left after a day's last lesson for the bar.
    property real tabBarRoom: 0

    // Both states of a tab label: titleMedium in Roboto.
    readonly property font tabFont: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontFamily": "Roboto"}).font

    spacing: 8

    // The tour shows Tuesday's list, when it has lessons, and the "Mo" tab.
    CoachMarkKey {
        key: "listView99qsf1k1"
        target: tabs.model.walkthroughActive && tuesday.slotCount > 0 ? tuesday.list : null
    }
    CoachMarkKey {
        key: "tabFgkp4fds"
        target: tabs.model.walkthroughActive ? dayBar.tabButton(0) : null
    }

    VantorButtonTabBar {
        id: dayBar
        Layout.fillWidth: true
        tabs: ["Mo", "Di", "Mi", "Do", "Fr"]
        controller: tabs.model.dayTabController
        backgroundColor: VantorTheme.accent1
        unselectedBackgroundColor: VantorTheme.primaryBackground
        labelFont: tabs.tabFont
        unselectedLabelFont: tabs.tabFont
        labelColor: "white"
        unselectedLabelColor: VantorTheme.secondaryText
        borderColor: "transparent"
        unselectedBorderColor: "transparent"
        borderWidth: 2
        borderRadius: 8
    }

    SwipeView {
        objectName: "dayPages"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        currentIndex: tabs.model.dayTabController.index
        onCurrentIndexChanged: tabs.model.dayTabController.index = currentIndex

        DayList {
            model: tabs.model
            day: 0
            tabBarRoom: tabs.tabBarRoom
        }
        DayList {
            id: tuesday
            model: tabs.model
            day: 1
            tabBarRoom: tabs.tabBarRoom
        }
        DayList {
            model: tabs.model
            day: 2
            tabBarRoom: tabs.tabBarRoom
        }
        DayList {
            model: tabs.model
            day: 3
            tabBarRoom: tabs.tabBarRoom
        }
        DayList {
            model: tabs.model
            day: 4
            tabBarRoom: tabs.tabBarRoom
        }
    }
}

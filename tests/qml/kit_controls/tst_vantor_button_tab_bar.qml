import QtQuick
import QtQuick.Controls
import QtTest
import Tafelo.Kit

Item {
    width: 400
    height: 400

    VantorTabController {
        id: days
        length: 5
    }

    Column {
        VantorButtonTabBar {
            id: bar
            width: 400
            height: 55.5
            tabs: ["Mo", "Di", "Mi", "Do", "Fr"]
            controller: days
        }

        SwipeView {
            id: dayViews
            width: 400
            height: 300
            currentIndex: days.index
            onCurrentIndexChanged: days.index = currentIndex

            Repeater {
                model: 5
                Rectangle {
                    color: "#14181B"
                }
            }
        }
    }

    VantorButtonTabBar {
        id: emptyBar
        tabs: ["Mo"]
        controller: VantorTabController {}
    }

    SignalSpy {
        id: taps
        target: bar
        signalName: "tap"
    }

    Finder {
        id: find
    }

    TestCase {
        name: "VantorButtonTabBar"
        when: windowShown

        function test_1_aTapMovesTheControllerAndIsTold() {
            mouseClick(find.byName(bar, "tab_Mi"));
            compare(taps.count, 1);
            compare(taps.signalArguments[0][0], 2);
            compare(days.index, 2);
            compare(dayViews.currentIndex, 2);
            compare(bar.model.currentIndex, 2);
            compare(bar.model.previousIndex, 0);
        }

        function test_2_aSwipeMovesTheTabWithoutATap() {
            tryCompare(dayViews.contentItem, "contentX", 2 * dayViews.width);
            mouseDrag(dayViews, 300, 150, -250, 0);
            tryCompare(days, "index", 3);
            compare(bar.model.currentIndex, 3);
            compare(bar.model.previousIndex, 2);
            compare(taps.count, 1);
        }

        function test_3_aControllerWithoutTabsGivesAnEmptyBox() {
            compare(emptyBar.implicitHeight, 46);
            verify(find.byName(emptyBar, "tab_Mo") !== null);
            verify(!find.byName(emptyBar, "tab_Mo").visible);
            verify(find.byName(bar, "tab_Mo").visible);
        }
    }
}

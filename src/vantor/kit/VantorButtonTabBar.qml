import QtQuick
import Tafelo.Kit

// A row of equally wide tab buttons bound to a tab controller. The chosen look fades in over
// 200 ms; `tap` tells taps only, never moves made by the controller's other users.
Item {
    id: root

    property alias tabs: tabModel.tabs
    property alias controller: tabModel.controller
    property alias backgroundColor: tabModel.backgroundColor
    property alias unselectedBackgroundColor: tabModel.unselectedBackgroundColor
    property alias labelFont: tabModel.labelFont
    property alias labelColor: tabModel.labelColor
    property alias unselectedLabelColor: tabModel.unselectedLabelColor
    property alias unselectedLabelFont: tabModel.unselectedLabelFont
    property alias borderWidth: look.borderWidth
    property alias borderColor: tabModel.borderColor
    property alias unselectedBorderColor: tabModel.unselectedBorderColor
    property alias labelHorizontalPadding: look.labelHorizontalPadding
    property alias labelVerticalPadding: look.labelVerticalPadding
    property alias buttonHorizontalMargin: look.buttonHorizontalMargin
    property alias buttonVerticalMargin: look.buttonVerticalMargin
    property real leftPadding: 15
    property real topPadding: 7.5
    property real rightPadding: 15
    property real bottomPadding: 2
    property alias borderRadius: look.borderRadius
    property alias elevation: look.elevation
    readonly property alias model: tabModel

    signal tap(int index)

    // The button of one tab, for pages that point at it; none before the tabs are made.
    function tabButton(index: int): Item {
        return buttons.itemAt(index);
    }

    implicitHeight: 46 + 2 * labelVerticalPadding + 2 * buttonVerticalMargin

    TabBarLook {
        id: look
    }

    VantorButtonTabBarModel {
        id: tabModel
        onTapped: index => root.tap(index)
    }

    Row {
        id: row
        visible: tabModel.controller !== null && tabModel.controller.length > 0
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding

        Repeater {
            id: buttons
            model: tabModel
            delegate: TabBarButton {}
            onItemAdded: (index, item) => {
                const button = item as TabBarButton;
                button.look = look;
                button.width = Qt.binding(() => row.width / Math.max(tabModel.tabs.length, 1));
                button.height = Qt.binding(() => row.height);
                button.tapped.connect(tabModel.tap);
            }
        }
    }
}

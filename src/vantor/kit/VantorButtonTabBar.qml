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
    property real borderWidth: 2
    property alias borderColor: tabModel.borderColor
    property alias unselectedBorderColor: tabModel.unselectedBorderColor
    property real labelHorizontalPadding: 4
    property real labelVerticalPadding: 0
    property real buttonHorizontalMargin: 5
    property real buttonVerticalMargin: 0
    property real leftPadding: 15
    property real topPadding: 7.5
    property real rightPadding: 15
    property real bottomPadding: 2
    property real borderRadius: 8
    property real elevation: 0
    readonly property alias model: tabModel

    signal tap(int index)

    implicitHeight: 46 + 2 * labelVerticalPadding + 2 * buttonVerticalMargin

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
            model: tabModel
            delegate: TabBarButton {}
            onItemAdded: (index, item) => {
                const button = item as TabBarButton;
                button.bar = root;
                button.width = Qt.binding(() => row.width / Math.max(tabModel.tabs.length, 1));
                button.height = Qt.binding(() => row.height);
                button.tapped.connect(tabModel.tap);
            }
        }
    }
}

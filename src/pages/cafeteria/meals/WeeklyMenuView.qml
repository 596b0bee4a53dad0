import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// A weekly menu page: the ring until the first answer, then the title bar "Menüplan" over the day
// cards (or the empty-week card), scrolling together.
TafeloPage {
    id: view

    required property WeeklyMenuModel model
    // 0: the page's full width.
    property real maximumContentWidth: 0
    property bool raisedMeals: true
    // Room left below the list (for the tab bar floating over the page).
    property real bottomPadding: 16

    title: "Menüplan"
    titleCentered: true
    titleBarVisible: view.model.loaded
    backVisible: AppServices.router.canPop

    MyCircularProgressIndicator {
        anchors.fill: parent
        visible: !view.model.loaded
        size: 50
        color: VantorTheme.primary
    }

    Flickable {
        id: scroller
        visible: view.model.loaded
        anchors {
            left: parent.left
            right: parent.right
            top: view.titleBar.bottom
            bottom: parent.bottom
        }
        clip: true
        contentHeight: days.implicitHeight + 16 + view.bottomPadding
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: days
            y: 8
            x: (scroller.width - width) / 2
            width: view.maximumContentWidth > 0 ? Math.min(scroller.width, view.maximumContentWidth) - 24
                                                : scroller.width - 24
            spacing: 16

            EmptyFoodDaysWidget {
                Layout.fillWidth: true
                visible: view.model.emptyWeek
            }

            Repeater {
                model: view.model.days
                delegate: MenuDayCard {
                    Layout.fillWidth: true
                }
                onItemAdded: (index, item) => {
                    const day = item as MenuDayCard;
                    day.raisedMeals = Qt.binding(() => view.raisedMeals);
                    day.mealTapped.connect((dayIndex, mealIndex) => view.model.openMeal(dayIndex, mealIndex));
                }
            }
        }
    }
}

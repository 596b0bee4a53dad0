import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// One day of a weekly menu: the weekday, the date and the day's meals.
Item {
    id: day

    required property var modelData
    required property int index
    property bool raisedMeals: true

    signal mealTapped(int day, int meal)

    implicitHeight: content.implicitHeight + 32

    ElevatedBackground {
        anchors.fill: parent
        color: VantorTheme.secondaryBackground
        radius: 12
        elevation: 3
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ColumnLayout {
            spacing: 2

            InfoText {
                textFormat: Text.PlainText
                text: day.modelData.weekday
                font: VantorTheme.headlineSmall.font
                color: VantorTheme.primaryText
            }

            InfoText {
                textFormat: Text.PlainText
                text: day.modelData.date
                font: VantorTheme.labelMedium.font
                color: VantorTheme.secondaryText
            }
        }

        Repeater {
            model: day.modelData.meals
            delegate: MenuMealCard {
                Layout.fillWidth: true
            }
            onItemAdded: (index, item) => {
                const meal = item as MenuMealCard;
                meal.raised = Qt.binding(() => day.raisedMeals);
                meal.tapped.connect(mealIndex => day.mealTapped(day.index, mealIndex));
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// The lunch menu dialog: the day's meals from a lesson's lunch entry.
AnimateOnPageLoad {
    id: root

    property int entryId
    // The lunch entry as JSON text.
    property string lunchMenu
    readonly property Item host: parent && parent.parent ? parent.parent : null

    width: Math.min(500, (host ? host.width : 500) - 32)
    height: Math.min(box.implicitHeight, (host ? host.height : 600) - 64)

    info: AnimationInfo {
        ScaleEffect {
            duration: 300
            curve: Easing.InOutQuad
            begin: Qt.point(-3, -3)
            end: Qt.point(1, 1)
        }
    }

    CafeteriaComponentModel {
        id: dialogModel
        lunchMenuText: root.lunchMenu
    }

    Rectangle {
        id: box
        implicitHeight: column.implicitHeight + 32
        radius: 16
        color: VantorTheme.secondaryBackground

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            InfoText {
                Layout.fillWidth: true
                visible: dialogModel.dateLine !== ""
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: dialogModel.dateLine
                font: VantorTheme.labelMedium.font
                color: VantorTheme.secondaryText
            }

            InfoText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Menüplan in der Mensa"
                font: VantorTheme.headlineSmall.font
                color: VantorTheme.primaryText
            }

            EmptyListCard {
                Layout.fillWidth: true
                visible: dialogModel.content === CafeteriaComponentModel.NoFood
                iconGlyph: "\ue56c"
                titleParts: ["Nichts zu Essen heute!"]
                boxColor: VantorTheme.primaryBackground
            }

            EmptyCafeteriaWidget {
                Layout.fillWidth: true
                visible: dialogModel.content === CafeteriaComponentModel.EmptyList
            }

            Flickable {
                id: meals
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: mealColumn.implicitHeight
                visible: dialogModel.content === CafeteriaComponentModel.Meals
                clip: true
                contentHeight: mealColumn.implicitHeight
                ScrollBar.vertical: VantorScrollBar {}

                ColumnLayout {
                    id: mealColumn
                    width: meals.width
                    spacing: 10

                    Repeater {
                        model: dialogModel.meals
                        delegate: LunchMealRow {
                            Layout.fillWidth: true
                        }
                        onItemAdded: (index, item) => (item as LunchMealRow).tapped.connect(dialogModel.openMeal)
                    }
                }
            }
        }
    }
}

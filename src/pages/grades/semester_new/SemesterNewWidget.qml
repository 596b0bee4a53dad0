pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// The semester list: a search field over one card per stored semester.
TafeloPage {
    id: root

    title: "Semester Übersicht"
    titleCentered: true
    backVisible: AppServices.router.canPop
    color: VantorTheme.secondaryBackground

    SemesterNewModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    Item {
        id: column
        anchors {
            top: root.titleBar.bottom
            bottom: parent.bottom
            horizontalCenter: parent.horizontalCenter
        }
        width: Math.min(parent.width, 600)

        TextField {
            id: search
            objectName: "semesterSearch"
            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
                margins: 16
            }
            leftPadding: 48
            rightPadding: 16
            topPadding: 14
            bottomPadding: 14
            placeholderText: "Semester durchsuchen..."
            placeholderTextColor: VantorTheme.secondaryText
            font: VantorTheme.bodyMedium.font
            color: VantorTheme.primaryText
            selectByMouse: true
            Accessible.name: placeholderText
            text: pageModel.searchText
            onTextEdited: pageModel.searchText = text

            background: Rectangle {
                color: VantorTheme.primaryBackground
                radius: 12
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                text: "\ue8b6"
                font.family: "Material Icons"
                font.pixelSize: 22
                color: VantorTheme.secondaryText
                Accessible.ignored: true
            }
        }

        VantorListView {
            anchors {
                left: parent.left
                right: parent.right
                top: search.bottom
                bottom: parent.bottom
                topMargin: 16
            }
            // Each card with the 2 of its shadow below it, 12 apart, 16 below the last one.
            spacing: 10
            bottomMargin: 14 + root.tabBarRoom
            model: pageModel.cards
            delegate: Item {
                id: slot
                // Follows the card's place as the search hides and shows others.
                required property int index
                required property string name
                required property var badges
                required property var figures
                width: ListView.view.width
                height: card.implicitHeight + 2

                SemesterCard {
                    id: card
                    objectName: "semesterCard"
                    x: 16
                    width: parent.width - 32
                    name: slot.name
                    badges: slot.badges
                    figures: slot.figures
                    onTapped: pageModel.openSemester(slot.index)
                    onGearTapped: pageModel.editSemester(slot.index)
                }
            }
        }
    }
}

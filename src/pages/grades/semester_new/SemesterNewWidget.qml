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

        Flickable {
            anchors {
                left: parent.left
                right: parent.right
                top: search.bottom
                bottom: parent.bottom
                topMargin: 16
            }
            clip: true
            contentHeight: cards.implicitHeight + 16
            bottomMargin: root.tabBarRoom

            Column {
                id: cards
                x: 16
                width: parent.width - 32
                spacing: 12

                Repeater {
                    model: pageModel.cards
                    delegate: SemesterCard {
                        // Follows the card's place as the search hides and shows others.
                        required property int index
                        objectName: "semesterCard"
                        width: parent ? parent.width : 0
                    }
                    onItemAdded: (index, item) => {
                        item.tapped.connect(() => pageModel.openSemester(item.index));
                        item.gearTapped.connect(() => pageModel.editSemester(item.index));
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// The school news: a search in the titles, the place chips and the entries that pass both.
TafeloPage {
    id: root

    accessibleTitle: "News"

    NewsModel {
        id: pageModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    // The load starts once the first frame is out.
    AfterFirstFrame {
        onRan: pageModel.start()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: panel.implicitHeight + 16
            // The unchosen chips' own colour must stand out from the panel.
            color: "transparent"

            ColumnLayout {
                id: panel
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                spacing: 12

                TextField {
                    id: search
                    objectName: "searchField"
                    Layout.fillWidth: true
                    placeholderText: "Bsp: \"Sporttag, 4e, Fisch\""
                    placeholderTextColor: VantorTheme.secondaryText
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.primaryText
                    selectByMouse: true
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 22
                    text: pageModel.searchText
                    onTextEdited: pageModel.searchText = text
                    Accessible.name: "Suche"

                    background: Rectangle {
                        color: VantorTheme.secondaryBackground
                        radius: 8
                        border.width: 1
                        border.color: search.activeFocus ? VantorTheme.primary : VantorTheme.alternate
                    }

                    Text {
                        textFormat: Text.PlainText
                        x: search.leftPadding
                        y: 4
                        text: "Suche"
                        font: VantorTheme.labelSmall.font
                        color: VantorTheme.secondaryText
                        Accessible.ignored: true
                    }
                }

                VantorChoiceChips {
                    objectName: "placeChips"
                    Layout.fillWidth: true
                    visible: pageModel.places.length > 0
                    options: pageModel.places
                    controller: pageModel.chipsController
                    selectedChipStyle: ChipStyle {
                        backgroundColor: VantorTheme.primary
                        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": "white"})
                    }
                    unselectedChipStyle: ChipStyle {
                        backgroundColor: VantorTheme.secondaryBackground
                        textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": VantorTheme.secondaryText})
                    }
                    onChanged: pageModel.choiceChipsChanged()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyNewsWidget {
                anchors.left: parent.left
                anchors.right: parent.right
                visible: !pageModel.hasNews
            }

            VantorListView {
                objectName: "newsList"
                anchors.fill: parent
                visible: pageModel.hasNews
                clip: true
                spacing: 12
                model: pageModel.entries
                delegate: NewsCard {
                    width: ListView.view.width
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// One meal in full: picture, name, date, tags, nutrients and three prices.
TafeloPage {
    id: root

    title: "Details"
    backAction: () => pageModel.goBack()

    MealDetailsModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    Flickable {
        id: scroller
        anchors {
            left: parent.left
            right: parent.right
            top: root.titleBar.bottom
            bottom: parent.bottom
        }
        clip: true
        contentHeight: cards.implicitHeight + 32
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: cards
            x: 12
            y: 8
            width: scroller.width - 24
            spacing: 16

            MealCard {
                Image {
                    Layout.fillWidth: true
                    Layout.preferredHeight: status === Image.Ready && implicitWidth > 0
                                            ? width * implicitHeight / implicitWidth : 0
                    visible: pageModel.hasPicture && status !== Image.Error
                    source: pageModel.pictureUrl
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }

                InfoText {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: pageModel.title
                    font: VantorTheme.headlineSmall.font
                    color: VantorTheme.primaryText
                }

                RowLayout {
                    spacing: 6

                    Text {
                        text: "\ue935"
                        font.family: "Material Icons"
                        font.pixelSize: 18
                        color: VantorTheme.secondaryText
                    }

                    InfoText {
                        textFormat: Text.PlainText
                        text: pageModel.date
                        font: VantorTheme.bodyMedium.font
                        color: VantorTheme.secondaryText
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    visible: pageModel.tags.length > 0
                    spacing: 8

                    Repeater {
                        model: pageModel.tags
                        delegate: Rectangle {
                            required property string modelData
                            width: tag.implicitWidth + 24
                            height: tag.implicitHeight + 8
                            radius: height / 2
                            color: VantorTheme.accent3

                            InfoText {
                                id: tag
                                anchors.centerIn: parent
                                text: parent.modelData
                                font: VantorTheme.bodySmall.font
                                color: VantorTheme.primaryText
                            }
                        }
                    }
                }
            }

            MealCard {
                InfoText {
                    text: "Nährwerte"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.primaryText
                }

                Repeater {
                    model: pageModel.nutrientRows
                    delegate: MealValueRow {
                        required property var modelData
                        columns: modelData
                    }
                }

                RowLayout {
                    spacing: 6

                    InfoText {
                        text: "Gewicht:"
                        font: VantorTheme.labelMedium.font
                        color: VantorTheme.secondaryText
                    }

                    InfoText {
                        textFormat: Text.PlainText
                        text: pageModel.weight
                        font.family: VantorTheme.bodyLarge.font.family
                        font.pixelSize: VantorTheme.bodyLarge.font.pixelSize
                        font.weight: Font.DemiBold
                        color: VantorTheme.primaryText
                    }
                }
            }

            MealCard {
                InfoText {
                    text: "Preise"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.primaryText
                }

                MealValueRow {
                    columns: pageModel.prices
                }
            }
        }
    }
}

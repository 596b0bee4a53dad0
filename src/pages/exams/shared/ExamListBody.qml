import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The body of an exam list page in its wide or compact layout: the summary card, the list card
// and the buttons.
Item {
    id: body

    required property ExamListModel listModel
    // The second list: summary as rows, no scrolling and no width limit in the wide layout, the
    // mark's border in wide cards.
    property bool secondVariant: false
    // Until the page is in its window it counts as wide, the layout of most windows.
    readonly property bool wide: Window.width <= 0 || body.listModel.isWideLayout(Window.width, Window.height)
    readonly property real cardWidth: secondVariant ? width - 32 : Math.min(width - 32, 600)

    component Card: Rectangle {
        color: VantorTheme.primaryBackground
        radius: 16
    }

    Flickable {
        id: wideLayout
        anchors.fill: parent
        visible: body.wide
        interactive: !body.secondVariant
        clip: true
        contentHeight: wideColumn.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: VantorScrollBar {}

        ColumnLayout {
            id: wideColumn
            y: 20
            width: wideLayout.width
            spacing: 20

            Card {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: body.cardWidth
                Layout.preferredHeight: wideSummary.implicitHeight + 32
                ExamSummary {
                    id: wideSummary
                    anchors.fill: parent
                    anchors.margins: 16
                    listModel: body.listModel
                    asRows: body.secondVariant
                }
            }

            Card {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: body.cardWidth
                Layout.preferredHeight: Math.min(400, wideHeading.implicitHeight + wideList.contentHeight + 32)
                InfoText {
                    id: wideHeading
                    x: 16
                    y: 16
                    text: "Prüfungen"
                    font: VantorTheme.titleLarge.font
                    color: VantorTheme.primaryText
                    Accessible.role: Accessible.Heading
                }
                ExamList {
                    id: wideList
                    anchors {
                        left: parent.left
                        right: parent.right
                        top: wideHeading.bottom
                        bottom: parent.bottom
                        margins: 16
                        topMargin: 0
                    }
                    listModel: body.listModel
                    wide: true
                    markBorderWhenWide: body.secondVariant
                }
            }

            Card {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: body.cardWidth
                Layout.preferredHeight: wideButtons.implicitHeight + 32
                visible: wideButtons.hasButtons
                ExamListButtons {
                    id: wideButtons
                    anchors.fill: parent
                    anchors.margins: 16
                    listModel: body.listModel
                }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: !body.wide
        spacing: 16

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 16
                ExamSummary {
                    Layout.fillWidth: true
                    listModel: body.listModel
                    asRows: body.secondVariant
                }
                ExamListButtons {
                    Layout.alignment: Qt.AlignHCenter
                    listModel: body.listModel
                    sideBySide: false
                }
            }
        }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            ExamList {
                anchors.fill: parent
                anchors.margins: 12
                anchors.topMargin: 0
                listModel: body.listModel
                wide: false
                bottomSpace: 44
            }
        }
    }
}

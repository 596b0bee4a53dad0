import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The course's average and plus points in their status colours: two columns with a line
// between them, or (the second list) two labelled rows.
ColumnLayout {
    id: summary

    required property ExamListModel listModel
    property bool asRows: false

    spacing: 16

    // Two halves spread evenly with a thin line between them.
    Item {
        visible: !summary.asRows
        Layout.fillWidth: true
        Layout.preferredHeight: 60

        Repeater {
            model: [
                {"figure": summary.listModel.average, "color": summary.listModel.averageColor, "label": "Durchschnitt"},
                {"figure": summary.listModel.plusPoints, "color": summary.listModel.plusPointsColor, "label": "Pluspunkte"}
            ]
            delegate: Column {
                required property var modelData
                required property int index
                x: index * parent.width / 2
                width: parent.width / 2
                InfoText {
                    objectName: parent.index === 0 ? "averageFigure" : "plusPointsFigure"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: parent.modelData.figure
                    font.pixelSize: 32
                    font.bold: true
                    color: parent.modelData.color
                }
                InfoText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: parent.modelData.label
                    font: VantorTheme.bodySmall.font
                    color: VantorTheme.secondaryText
                }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: parent.height
            color: VantorTheme.alternate
        }
    }

    Repeater {
        model: summary.asRows ? [
            {"label": "Durchschnitt:", "figure": summary.listModel.average, "color": summary.listModel.averageColor},
            {"label": "Pluspunkte:", "figure": summary.listModel.plusPoints, "color": summary.listModel.plusPointsColor}
        ] : []
        delegate: Row {
            required property var modelData
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            InfoText {
                text: parent.modelData.label
                font: VantorTheme.titleMedium.font
                color: VantorTheme.primaryText
            }
            InfoText {
                textFormat: Text.PlainText
                text: parent.modelData.figure
                font: VantorTheme.titleMedium.font
                color: parent.modelData.color
            }
        }
    }
}

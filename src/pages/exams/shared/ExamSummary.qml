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

    RowLayout {
        visible: !summary.asRows
        Layout.fillWidth: true
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            InfoText {
                objectName: "averageFigure"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: summary.listModel.average
                font.pixelSize: 32
                font.bold: true
                color: summary.listModel.averageColor
            }
            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Durchschnitt"
                font: VantorTheme.bodySmall.font
                color: VantorTheme.secondaryText
            }
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 48
            color: VantorTheme.alternate
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            InfoText {
                objectName: "plusPointsFigure"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: summary.listModel.plusPoints
                font.pixelSize: 32
                font.bold: true
                color: summary.listModel.plusPointsColor
            }
            InfoText {
                Layout.alignment: Qt.AlignHCenter
                text: "Pluspunkte"
                font: VantorTheme.bodySmall.font
                color: VantorTheme.secondaryText
            }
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

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The period's name over its figures: average, plus points and, where shown, the course count.
ColumnLayout {
    id: figures

    required property GradesModel model
    property bool showCount: true
    property string courseCount

    spacing: 12

    component Figure: ColumnLayout {
        property alias value: valueText.text
        property alias valueColor: valueText.color
        property alias label: labelText.text
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        InfoText {
            id: valueText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font: VantorTheme.headlineMedium.font
        }
        InfoText {
            id: labelText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font: VantorTheme.bodySmall.font
            color: VantorTheme.secondaryText
        }
    }

    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 40
        color: VantorTheme.alternate
    }

    InfoText {
        objectName: "periodName"
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        text: figures.model.periodName
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: VantorTheme.headlineSmall.font.family
        font.pixelSize: 24
        font.bold: true
        color: VantorTheme.primaryText
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Figure {
            value: figures.model.average
            valueColor: figures.model.averageColor
            label: "Durchschnitt"
        }
        Divider {}
        Figure {
            value: figures.model.plusPoints
            valueColor: figures.model.plusPointsColor
            label: "Pluspunkte"
        }
        Divider {
            visible: figures.showCount
        }
        Figure {
            objectName: "courseCount"
            visible: figures.showCount
            value: figures.courseCount
            valueColor: VantorTheme.primaryText
            label: "Fächer"
        }
    }
}

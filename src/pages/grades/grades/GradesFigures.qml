import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// The period's name over its figures: average, plus points and, where shown, the course count.
ColumnLayout {
    id: figures

    required property GradesPageModel model
    property bool showCount: true
    property string courseCount

    spacing: 12

    component Figure: ColumnLayout {
        property alias value: valueText.text
        property alias valueColor: valueText.color
        property alias label: labelText.text
        Layout.fillWidth: true
        spacing: 2

        InfoText {
            id: valueText
            Layout.alignment: Qt.AlignHCenter
            textFormat: Text.PlainText
            font: VantorTheme.headlineMedium.font
        }
        InfoText {
            id: labelText
            Layout.alignment: Qt.AlignHCenter
            font: VantorTheme.bodySmall.font
            color: VantorTheme.secondaryText
        }
    }

    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 40
        color: VantorTheme.alternate
    }

    ShrinkToFit {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        horizontalAlignment: Qt.AlignHCenter

        InfoText {
            objectName: "periodName"
            width: Math.max(implicitWidth, figures.width)
            text: figures.model.periodName
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: VantorTheme.headlineSmall.font
            color: VantorTheme.primaryText
        }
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

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One sample course of the grades demonstration: name and subtitle, the grade badge and four
// figures; a course without a grade shows only its name and subtitle.
Item {
    id: card

    required property var modelData

    implicitHeight: column.implicitHeight + 32

    // A soft shadow just below the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: face.radius
        color: "#0f000000"
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: VantorTheme.secondaryBackground
    }

    ColumnLayout {
        id: column
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
            margins: 16
        }
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                InfoText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: card.modelData.name
                    font: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontWeight": Font.Bold}).font
                    color: VantorTheme.primaryText
                }

                InfoText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: card.modelData.subtitle
                    font: VantorTheme.bodySmall.font
                    color: VantorTheme.secondaryText
                }
            }

            Rectangle {
                visible: card.modelData.grade !== ""
                implicitWidth: Math.max(40, grade.implicitWidth + 16)
                implicitHeight: 32
                radius: 8
                color: card.modelData.gradeColor

                InfoText {
                    id: grade
                    anchors.centerIn: parent
                    text: card.modelData.grade
                    font: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontWeight": Font.Bold}).font
                    color: "white"
                }
            }
        }

        Row {
            Layout.fillWidth: true
            visible: card.modelData.figures.length > 0

            Repeater {
                model: card.modelData.figures
                delegate: Column {
                    required property var modelData
                    width: parent ? parent.width / 4 : 0
                    spacing: 4

                    InfoText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: parent.modelData.label
                        font: VantorTheme.bodySmall.font
                        color: VantorTheme.secondaryText
                    }

                    InfoText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: parent.modelData.value
                        font: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"fontWeight": Font.Bold}).font
                        color: parent.modelData.color
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One course of a course list: name, counted grades, weight, plus points and average, on the
// colour of a course that counts or one that does not. A tap opens the course's exams.
Rectangle {
    id: row

    required property string name
    required property string averageCounter
    required property string weight
    required property string plusPoints
    required property color plusPointsBox
    required property color plusPointsColor
    required property string average
    required property color background

    signal tapped

    objectName: "courseRow"
    implicitHeight: 56
    radius: 12
    color: background
    Accessible.role: Accessible.Button
    Accessible.name: name + ", Durchschnitt " + average
    Accessible.onPressAction: row.tapped()
    KeyActivation.onActivated: row.tapped()

    FocusFrame {
        cornerRadius: row.radius
    }

    // No splash or highlight.
    TapHandler {
        onTapped: row.tapped()
    }

    component Box: Rectangle {
        property alias content: boxRow.data
        implicitWidth: boxRow.implicitWidth + 12
        implicitHeight: 28
        radius: 8
        color: VantorTheme.primaryBackground

        Row {
            id: boxRow
            anchors.centerIn: parent
            spacing: 2
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        ShrinkToFit {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.fillHeight: true
            minimumPixelSize: 12

            InfoText {
                objectName: "courseName"
                text: row.name
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font: VantorTheme.titleMedium.font
                color: VantorTheme.primaryText
            }
        }

        ShrinkToFit {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Layout.fillHeight: true
            horizontalAlignment: Qt.AlignHCenter

            Row {
                spacing: 6

                Box {
                    content: [
                        Text {
                            text: "\ue241"
                            font.family: "Material Icons Outlined"
                            font.pixelSize: 15
                            color: VantorTheme.secondaryText
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.ignored: true
                        },
                        InfoText {
                            text: row.averageCounter
                            textFormat: Text.PlainText
                            font: VantorTheme.bodyMedium.font
                            color: VantorTheme.secondaryText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    ]
                }
                Box {
                    content: InfoText {
                        text: row.weight
                        textFormat: Text.PlainText
                        font: VantorTheme.bodyMedium.font
                        color: VantorTheme.primaryText
                    }
                }
                Box {
                    color: row.plusPointsBox
                    content: InfoText {
                        text: row.plusPoints
                        textFormat: Text.PlainText
                        font: VantorTheme.bodyMedium.font
                        color: row.plusPointsColor
                    }
                }
            }
        }

        ShrinkToFit {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            horizontalAlignment: Qt.AlignRight

            InfoText {
                text: row.average
                textFormat: Text.PlainText
                font: VantorTheme.titleLarge.font
                color: VantorTheme.primaryText
            }
        }
    }
}

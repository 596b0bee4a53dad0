import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The sample semester card: name and gear, badges, period and chevron over three figures.
// Nothing on it reacts to a tap.
Item {
    id: card

    required property SemesterNew2Model sample

    implicitHeight: column.implicitHeight + 32

    // A light shadow just below the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: face.radius
        color: "#33000000"
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: VantorTheme.primaryBackground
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
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    InfoText {
                        Layout.fillWidth: true
                        text: card.sample.name
                        font: VantorTheme.titleLarge.font
                        color: VantorTheme.primaryText
                    }

                    Text {
                        text: "\ue8b8"
                        font.family: "Material Icons"
                        font.pixelSize: 22
                        color: VantorTheme.secondaryText
                        Accessible.ignored: true
                    }
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: card.sample.badges
                        delegate: Rectangle {
                            required property var modelData
                            width: badge.implicitWidth + 16
                            height: badge.implicitHeight + 8
                            radius: 8
                            color: modelData.color

                            InfoText {
                                id: badge
                                anchors.centerIn: parent
                                text: parent.modelData.text
                                font: VantorTheme.bodySmall.font
                                color: "white"
                            }
                        }
                    }
                }

                InfoText {
                    text: card.sample.period
                    font: VantorTheme.bodyMedium.font
                    color: VantorTheme.secondaryText
                }
            }

            Text {
                text: "\ue5cc"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: VantorTheme.secondaryText
                Accessible.ignored: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: VantorTheme.alternate
        }

        Row {
            Layout.fillWidth: true

            Repeater {
                model: card.sample.figures
                delegate: Column {
                    required property var modelData
                    width: parent ? parent.width / 3 : 0
                    spacing: 4

                    InfoText {
                        text: parent.modelData.label
                        font: VantorTheme.bodySmall.font
                        color: VantorTheme.secondaryText
                    }

                    InfoText {
                        text: parent.modelData.value
                        font: VantorTheme.titleMedium.font
                        color: VantorTheme.primaryText
                    }
                }
            }
        }
    }
}

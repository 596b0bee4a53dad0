import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// A still demonstration of a grades overview: header with a semester choice, a summary card and
// five sample courses. Nothing on it but the choice reacts.
TafeloPage {
    id: root

    accessibleTitle: "Grades overview"
    color: "#f8f9fa"

    GradePageInspoModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    Rectangle {
        id: header
        anchors {
            left: parent.left
            right: parent.right
            top: parent.top
        }
        height: 120
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: VantorTheme.primary
            }
            GradientStop {
                position: 1
                color: "#6366f1"
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                InfoText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: "Fall 2024"
                    font: VantorTheme.overrideStyle(VantorTheme.headlineMedium, {"fontWeight": Font.Bold}).font
                    color: "white"
                }

                InfoText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: "Computer Science"
                    font: VantorTheme.bodyMedium.font
                    color: "#ccffffff"
                }
            }

            VantorDropDown {
                Layout.preferredWidth: 140
                Layout.preferredHeight: 40
                controller: pageModel.semesterDropDownController
                options: pageModel.semesterOptions
                hintText: "Semester"
                iconGlyph: "\ue5c5"
                iconColor: "white"
                textStyle: VantorTheme.overrideStyle(VantorTheme.bodyMedium, {"color": "white"})
                fillColor: "#33ffffff"
                elevation: 0
                borderRadius: 8
                marginStart: 12
                marginEnd: 8
            }
        }
    }

    Flickable {
        anchors {
            left: parent.left
            right: parent.right
            top: header.bottom
            bottom: parent.bottom
        }
        clip: true
        contentHeight: content.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            // Summary card: three figures parted by thin dividers.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 96
                radius: 16
                color: VantorTheme.secondaryBackground

                Row {
                    id: figures
                    anchors.fill: parent
                    anchors.margins: 16

                    Repeater {
                        model: pageModel.summary
                        delegate: Item {
                            id: summaryFigure
                            required property var modelData
                            required property int index
                            width: parent ? parent.width / 3 : 0
                            height: parent ? parent.height : 0

                            Rectangle {
                                visible: summaryFigure.index > 0
                                width: 1
                                height: parent.height
                                color: VantorTheme.alternate
                            }

                            Column {
                                anchors.centerIn: parent
                                spacing: 4

                                InfoText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: summaryFigure.modelData.value
                                    font: VantorTheme.overrideStyle(VantorTheme.headlineMedium, {"fontWeight": Font.Bold}).font
                                    color: summaryFigure.modelData.color
                                }

                                InfoText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: summaryFigure.modelData.label
                                    font: VantorTheme.bodySmall.font
                                    color: VantorTheme.secondaryText
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true

                InfoText {
                    Layout.fillWidth: true
                    text: "Courses"
                    font: VantorTheme.overrideStyle(VantorTheme.titleLarge, {"fontWeight": Font.Bold}).font
                    color: VantorTheme.primaryBackground
                }

                // Shown only: the filter does nothing yet.
                Rectangle {
                    implicitWidth: filterRow.implicitWidth + 24
                    implicitHeight: 32
                    radius: 16
                    color: "#f3f4f6"

                    Row {
                        id: filterRow
                        anchors.centerIn: parent
                        spacing: 4

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\ue152"
                            font.family: "Material Icons"
                            font.pixelSize: 18
                            color: VantorTheme.secondaryText
                            Accessible.ignored: true
                        }

                        InfoText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Filter"
                            font: VantorTheme.bodyMedium.font
                            color: VantorTheme.secondaryText
                        }
                    }
                }
            }

            Repeater {
                model: pageModel.courses
                delegate: DemoCourseCard {
                    Layout.fillWidth: true
                }
            }
        }
    }
}

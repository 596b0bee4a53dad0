import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// The grades tab: the period's summary and its courses; with "isSemester" one past semester,
// read only. Compact side by side below 1000 wide and 500 high, else one above the other.
TafeloPage {
    id: root

    accessibleTitle: "Noten"
    readonly property bool compact: pageModel.isCompactLayout(Window.width > 0 ? Window.width : width,
                                                              Window.height > 0 ? Window.height : height)

    GradesModel {
        id: pageModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.start()
    }

    VantorIconButton {
        id: back
        objectName: "semesterBackButton"
        x: 8
        y: 8
        visible: pageModel.isSemester
        text: "Zurück"
        iconGlyph: "\ue5c4"
        iconSize: 32
        tapAction: () => pageModel.back()
    }

    Item {
        id: content
        anchors {
            left: parent.left
            right: parent.right
            top: pageModel.isSemester ? back.bottom : parent.top
            bottom: parent.bottom
            margins: 10
        }

        NoPermissionComponentWidget {
            anchors.left: parent.left
            anchors.right: parent.right
            visible: !pageModel.hasGradeAccess && pageModel.noPermissionComponentModel !== null
            model: pageModel.noPermissionComponentModel
        }

        ColumnLayout {
            anchors.fill: parent
            visible: pageModel.hasGradeAccess && !root.compact
            objectName: "wideGrades"
            spacing: 10

            Card {
                Layout.fillWidth: true
                Layout.maximumWidth: 600
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: wideFigures.implicitHeight + 24

                GradesFigures {
                    id: wideFigures
                    anchors.fill: parent
                    anchors.margins: 12
                    model: pageModel
                    showCount: !pageModel.isSemester
                    courseCount: pageModel.courseCount
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: 600
                Layout.alignment: Qt.AlignHCenter

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 8

                    GradesControls {
                        Layout.fillWidth: true
                        model: pageModel
                        compact: false
                    }
                    CourseList {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        courses: pageModel.courses
                        empty: pageModel.coursesEmpty
                        pullAction: () => pageModel.pullToRefresh(false)
                        tabBarRoom: root.tabBarRoom
                        onOpened: row => pageModel.openCourse(row)
                    }
                }
            }
        }

        RowLayout {
            anchors.fill: parent
            visible: pageModel.hasGradeAccess && root.compact
            objectName: "compactGrades"
            spacing: 10

            Card {
                Layout.fillWidth: true
                Layout.maximumWidth: 400
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12

                    GradesFigures {
                        Layout.fillWidth: true
                        model: pageModel
                        courseCount: pageModel.courseCount
                    }
                    GradesControls {
                        Layout.fillWidth: true
                        model: pageModel
                        compact: true
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CourseList {
                    anchors.fill: parent
                    anchors.margins: 8
                    courses: pageModel.courses
                    empty: pageModel.coursesEmpty
                    pullAction: () => pageModel.pullToRefresh(true)
                    tabBarRoom: root.tabBarRoom
                    onOpened: row => pageModel.openCourse(row)
                }
            }
        }
    }

    component Card: Rectangle {
        radius: 12
        color: VantorTheme.secondaryBackground
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// The older grades page: the period's name with its average and plus points in two lines, the
// controls of the grades tab without the semester settings, and the current courses.
TafeloPage {
    id: root

    accessibleTitle: "Noten"
    readonly property bool compact: pageModel.isCompactLayout(Window.width > 0 ? Window.width : width,
                                                              Window.height > 0 ? Window.height : height)

    GradesCopyModel {
        id: pageModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.start()
    }

    NoPermissionComponentWidget {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        visible: !pageModel.hasGradeAccess && pageModel.noPermissionComponentModel !== null
        model: pageModel.noPermissionComponentModel
    }


    Item {
        anchors.fill: parent
        anchors.margins: 10

        ColumnLayout {
            anchors.fill: parent
            visible: pageModel.hasGradeAccess && !root.compact
            spacing: 10

            Card {
                Layout.fillWidth: true
                implicitHeight: wideSummary.implicitHeight + 24

                Summary {
                    id: wideSummary
                    model: pageModel
                    anchors.fill: parent
                    anchors.margins: 12
                }
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 8

                    Controls {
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
                        onOpened: row => pageModel.openCourse(row)
                    }
                }
            }
        }

        RowLayout {
            anchors.fill: parent
            visible: pageModel.hasGradeAccess && root.compact
            spacing: 10

            Card {
                Layout.fillWidth: true
                Layout.maximumWidth: 400
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12

                    Summary {
                        Layout.fillWidth: true
                        model: pageModel
                    }
                    Controls {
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
                    onOpened: row => pageModel.openCourse(row)
                }
            }
        }
    }

    component Card: Rectangle {
        radius: 12
        color: VantorTheme.secondaryBackground
    }

    component Line: RowLayout {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueColor: valueText.color
        Layout.alignment: Qt.AlignHCenter
        spacing: 6

        InfoText {
            id: labelText
            font: VantorTheme.titleMedium.font
            color: VantorTheme.primaryText
        }
        InfoText {
            id: valueText
            textFormat: Text.PlainText
            font: VantorTheme.titleMedium.font
        }
    }

    component Summary: ColumnLayout {
        id: summary
        required property GradesCopyModel model
        spacing: 8

        InfoText {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            text: summary.model.periodName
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
        Line {
            label: "Durchschnitt:"
            value: summary.model.average
            valueColor: summary.model.averageColor
        }
        Line {
            label: "Pluspunkte:"
            value: summary.model.plusPoints
            valueColor: summary.model.plusPointsColor
        }
    }

    component Controls: RowLayout {
        id: controls
        required property GradesCopyModel model
        property bool compact

        GradeIconControl {
            Layout.fillWidth: true
            visible: controls.model.showSemesterList
            text: "Semesterliste"
            glyph: "\ue94b"
            size: 30
            onClicked: controls.model.openSemesters(controls.compact)
        }
        GradeIconControl {
            Layout.fillWidth: true
            text: controls.model.hidesCoursesWithoutAverage ? "Fächer ohne Durchschnitt zeigen"
                                                       : "Fächer ohne Durchschnitt verbergen"
            glyph: controls.model.eyeIcon
            family: "Font Awesome 6 Free"
            weight: Font.Black
            onClicked: controls.model.toggleHiding(controls.compact)
        }
        Item {
            Layout.fillWidth: true
            implicitWidth: refresh.implicitWidth
            implicitHeight: refresh.implicitHeight

            VantorIconButton {
                id: refresh
                anchors.centerIn: parent
                text: "Aktualisieren"
                iconGlyph: "\ue042"
                iconSize: 32
                iconColor: VantorTheme.primary
                buttonSize: 45
                borderRadius: 8
                fillColor: VantorTheme.primaryBackground
                showLoadingIndicator: true
                tapAction: () => controls.model.refresh(controls.compact)
            }
        }
        GradeIconControl {
            Layout.fillWidth: true
            text: "Sortieren"
            glyph: controls.model.sortIcon
            family: "Font Awesome 6 Free"
            weight: Font.Black
            onClicked: controls.model.sort(controls.compact)
        }
    }
}

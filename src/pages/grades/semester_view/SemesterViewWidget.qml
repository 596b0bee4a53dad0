import QtQuick
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// One past semester as handed over: its name in the bar, a summary card and its courses. Opened
// without a semester (a tapped notification) it shows the empty card under a back arrow.
TafeloPage {
    id: root

    title: pageModel.periodName
    accessibleTitle: title !== "" ? title : "Semester"
    titleBarVisible: true
    titleCentered: true
    backVisible: AppServices.router.canPop || !pageModel.hasSemester
    backAction: () => pageModel.back()

    SemesterViewModel {
        id: pageModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    AfterFirstFrame {
        onRan: pageModel.start()
    }

    // A white label and its figure in the figure's colour, centred.
    component SummaryLine: Row {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueColor: valueText.color

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        InfoText {
            id: labelText
            textFormat: Text.PlainText
            color: "white"
            font: VantorTheme.titleMedium.font
        }

        InfoText {
            id: valueText
            textFormat: Text.PlainText
            font: VantorTheme.titleMedium.font
        }
    }

    Rectangle {
        id: summary
        objectName: "semesterSummary"
        anchors {
            top: root.titleBar.bottom
            horizontalCenter: parent.horizontalCenter
            topMargin: 8
        }
        visible: pageModel.hasSemester
        width: Math.min(parent.width - 20, 400)
        height: visible ? lines.implicitHeight + 24 : 0
        radius: 12
        color: VantorTheme.secondaryBackground

        Column {
            id: lines
            anchors.centerIn: parent
            spacing: 6

            SummaryLine {
                label: "Durchschnitt:"
                value: pageModel.average
                valueColor: pageModel.averageColor
            }

            SummaryLine {
                label: "Pluspunkte:"
                value: pageModel.plusPoints
                valueColor: pageModel.plusPointsColor
            }
        }
    }

    Rectangle {
        anchors {
            top: summary.bottom
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 10
            bottomMargin: 75
        }
        radius: 12
        color: VantorTheme.secondaryBackground

        CourseList {
            anchors.fill: parent
            anchors.margins: 8
            courses: pageModel.courses
            empty: pageModel.coursesEmpty
            onOpened: row => pageModel.openCourse(row)
        }
    }
}

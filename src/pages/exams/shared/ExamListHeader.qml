import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages

// The app bar of an exam list: back arrow, the course name shrunk to one line, and for
// students the pencil that opens the course editor.
Item {
    id: header

    required property ExamListModel listModel

    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 8

        VantorIconButton {
            objectName: "backButton"
            // Opened by a notification there is no page below: the way back leads home.
            visible: AppServices.router.canPop || !header.listModel.hasCourse
            iconGlyph: "\ue5c4"
            iconColor: VantorTheme.primaryText
            text: "Zurück"
            tapAction: () => AppServices.router.safePop()
        }

        ShrinkToFit {
            Layout.fillWidth: true
            Layout.fillHeight: true
            minimumPixelSize: 12
            InfoText {
                objectName: "courseName"
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: header.listModel.courseName
                font: VantorTheme.headlineMedium.font
                color: VantorTheme.primaryText
                maximumLineCount: 1
            }
        }

        VantorIconButton {
            objectName: "editCourseButton"
            visible: header.listModel.canWrite && header.listModel.hasCourse
            buttonSize: 40
            borderRadius: 8
            iconGlyph: "\ue3c9"
            iconColor: VantorTheme.primaryText
            text: "Kurs bearbeiten"
            tapAction: () => header.listModel.editCourse()
        }
    }
}

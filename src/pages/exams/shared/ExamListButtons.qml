import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// "Noten Rechner" (a course with exams) and, for students, "Hinzufügen".
GridLayout {
    id: buttons

    required property ExamListModel listModel
    // Side by side sharing the width in equal parts (the same small preferred width, both
    // filling), or one below the other, each 200 wide.
    property bool sideBySide: true
    readonly property bool hasButtons: listModel.showsCalculator || (listModel.canWrite && listModel.hasCourse)

    columns: sideBySide ? 2 : 1
    columnSpacing: 10
    rowSpacing: 10

    VTButtonWidget {
        objectName: "calculatorButton"
        visible: buttons.listModel.showsCalculator
        Layout.fillWidth: buttons.sideBySide
        Layout.preferredWidth: buttons.sideBySide ? 1 : 200
        Layout.alignment: Qt.AlignHCenter
        text: "Noten Rechner"
        tapAction: () => buttons.listModel.openCalculator()
        options: VTButtonOptions {
            height: 50
            color: VantorTheme.primary
            borderRadius: 8
            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
        }
    }

    VTButtonWidget {
        objectName: "addExamButton"
        visible: buttons.listModel.canWrite && buttons.listModel.hasCourse
        Layout.fillWidth: buttons.sideBySide
        Layout.preferredWidth: buttons.sideBySide ? 1 : 200
        Layout.alignment: Qt.AlignHCenter
        text: "Hinzufügen"
        iconGlyph: "\ue146"
        tapAction: () => buttons.listModel.addExam()
        options: VTButtonOptions {
            height: 50
            color: VantorTheme.primary
            borderRadius: 8
            iconAlignment: Qt.AlignRight
            iconPadding: 4
            textStyle: VantorTheme.overrideStyle(VantorTheme.titleSmall, {"color": "white"})
        }
    }
}

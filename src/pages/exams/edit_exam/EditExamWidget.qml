import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// The form of an existing exam, with its delete button; parents get the access-denied card,
// and a page opened without its exam the empty card.
TafeloPage {
    id: root

    title: " "
    accessibleTitle: "Prüfung Bearbeiten"
    color: VantorTheme.secondaryBackground
    backAction: () => AppServices.router.safePop()

    EditExamModel {
        id: pageModel
        pageArguments: root.pageArguments
    }

    NoPermissionComponentWidget {
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: pageModel.accessDenied
        model: pageModel.noPermissionComponentModel
    }

    EmptyExamsWidget {
        anchors.top: root.titleBar.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 48, 600)
        visible: !pageModel.accessDenied && !pageModel.hasExam
    }

    ExamForm {
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !pageModel.accessDenied && pageModel.hasExam
        formModel: pageModel
        heading: "Prüfung Bearbeiten"
        nameHint: "Name"
        weightHint: "Gewichtung"
        notesHeading: "Extra Informationen"
        saveText: "Speichern"
        saveWidthFactor: 0.6
        deleteAction: () => pageModel.deleteExam()
    }
}

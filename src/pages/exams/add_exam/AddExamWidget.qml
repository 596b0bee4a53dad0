import QtQuick
import Tafelo.Kit
import Tafelo.Shell
import Tafelo.Pages
import Tafelo.Components

// The form for a new exam of a course; parents get the access-denied card instead.
TafeloPage {
    id: root

    title: " "
    accessibleTitle: "Neue Prüfung"
    color: VantorTheme.secondaryBackground
    backAction: () => AppServices.router.safePop()

    AddExamModel {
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

    ExamForm {
        anchors.top: root.titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !pageModel.accessDenied
        formModel: pageModel
        heading: "Neue Prüfung"
        nameHint: "Prüfungs Name"
        weightHint: "Gewicht"
        notesHeading: "Extra Informationen (optional)"
        saveText: "Prüfung Speichern"
        saveWidthFactor: 0.8
    }
}

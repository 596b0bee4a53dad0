import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell
import Tafelo.Components

// The absences tab: the summary and the two lists, wide (summary above the tabs) or compact (side
// by side); after a 404 only the access-denied card.
TafeloPage {
    id: root

    readonly property bool wide: pageModel.isWideLayout(width, height)

    accessibleTitle: "Absenz"

    AbsencesModel {
        id: pageModel
        autoStart: false
        pageArguments: root.pageArguments
    }

    // The load starts once the first frame is out.
    AfterFirstFrame {
        onRan: pageModel.start()
    }

    NoPermissionComponentWidget {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 400)
        visible: !pageModel.hasAbsenceAccess
        model: pageModel.noPermissionComponentModel
    }

    ColumnLayout {
        objectName: "wideLayout"
        visible: pageModel.hasAbsenceAccess && root.wide
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: Math.min(600, parent.width - 32)
        spacing: 16

        AbsenceSummaryCard {
            Layout.fillWidth: true
            model: pageModel
            showsSpinner: pageModel.isLoading
        }
        AbsenceTabArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: pageModel
            controller: pageModel.wideTabController
        }
    }

    RowLayout {
        objectName: "compactLayout"
        visible: pageModel.hasAbsenceAccess && !root.wide
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        // The two share the width equally.
        AbsenceSummaryCard {
            Layout.preferredWidth: (parent.width - parent.spacing) / 2
            Layout.alignment: Qt.AlignTop
            model: pageModel
            showsSpinner: false
        }
        AbsenceTabArea {
            Layout.preferredWidth: (parent.width - parent.spacing) / 2
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            model: pageModel
            controller: pageModel.compactTabController
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The tabs "Absenzen" and "Andere" over their two lists, on one tab controller.
ColumnLayout {
    id: area

    required property AbsencesModel model
    required property VantorTabController controller

    readonly property font tabFont: VantorTheme.overrideStyle(VantorTheme.titleMedium, {"fontFamily": "Roboto"}).font

    spacing: 8

    VantorButtonTabBar {
        Layout.fillWidth: true
        tabs: ["Absenzen", "Andere"]
        controller: area.controller
        backgroundColor: VantorTheme.accent1
        unselectedBackgroundColor: VantorTheme.primaryBackground
        labelFont: area.tabFont
        unselectedLabelFont: area.tabFont
        labelColor: "white"
        unselectedLabelColor: VantorTheme.secondaryText
        borderColor: "transparent"
        unselectedBorderColor: "transparent"
        borderWidth: 2
        borderRadius: 8
    }

    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: area.controller.index

        AbsenceEntryList {
            entries: area.model.absences
            emptyText: "Absenzen"
            pullable: true
            onEntryTapped: (row, centre) => area.model.openEntry(0, row, centre.x, centre.y)
        }
        AbsenceEntryList {
            entries: area.model.others
            emptyText: "Verspätungen"
            pullable: false
            onEntryTapped: (row, centre) => area.model.openEntry(1, row, centre.x, centre.y)
        }
    }
}

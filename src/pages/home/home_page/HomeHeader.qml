import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Components

// Week back, refresh, week forward, the cafeteria and the date of the selected day.
RowLayout {
    id: header

    required property HomePageModel model

    spacing: 8

    // The whole bar is the tour's week switch.
    CoachMarkKey {
        key: "container5lltfbnx"
        target: header.model.walkthroughActive && header.model.hasTimetable ? header : null
    }

    component NavigationButton: VantorIconButton {
        iconFamily: "Material Icons Round"
        iconSize: 20
        buttonSize: 40
        borderRadius: 8
        fillColor: VantorTheme.secondaryBackground
        showLoadingIndicator: true
    }

    NavigationButton {
        objectName: "weekBackButton"
        text: "Vorherige Woche"
        iconGlyph: "\ue2ea"
        tapAction: () => header.model.weekBack()
    }
    NavigationButton {
        objectName: "refreshButton"
        text: "Aktualisieren"
        visible: !header.model.isFirstLoading
        iconGlyph: "\ue5d5"
        tapAction: () => header.model.refresh()
    }
    Item {
        visible: header.model.isFirstLoading
        implicitWidth: 40
        implicitHeight: 40
        MyCircularProgressIndicator {
            anchors.fill: parent
            size: 20
        }
    }
    NavigationButton {
        objectName: "weekForwardButton"
        text: "Nächste Woche"
        iconGlyph: "\ue5e1"
        tapAction: () => header.model.weekForward()
    }
    NavigationButton {
        objectName: "cafeteriaButton"
        text: "Mensa"
        iconFamily: "Material Icons"
        iconGlyph: "\ue56c"
        showLoadingIndicator: false
        tapAction: () => header.model.openCafeteria()
    }
    VTButtonWidget {
        objectName: "dateButton"
        Layout.fillWidth: true
        text: header.model.dateLabel
        tapAction: () => header.model.openDateSheet()
        options: VTButtonOptions {
            height: 40
            borderRadius: 8
            color: VantorTheme.primary
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// Week back, refresh, week forward, the cafeteria and the date of the selected day.
RowLayout {
    id: header

    required property HomePageModel model

    spacing: 8

    component HeaderButton: RoundButton {
        id: button
        property string glyph
        property bool busy: false
        implicitWidth: 40
        implicitHeight: 40
        radius: 8
        padding: 0
        Material.background: "#1A1F24"
        contentItem: Item {
            Text {
                anchors.centerIn: parent
                visible: !button.busy
                text: button.glyph
                color: "white"
                font.family: "Material Icons Round"
                font.pixelSize: 20
            }
            MyCircularProgressIndicator {
                anchors.fill: parent
                visible: button.busy
                size: 20
            }
        }
    }

    HeaderButton {
        objectName: "weekBackButton"
        glyph: "\ue2ea"
        busy: header.model.weekBackBusy
        onClicked: header.model.weekBack()
    }
    HeaderButton {
        objectName: "refreshButton"
        visible: !header.model.isFirstLoading
        glyph: "\ue5d5"
        busy: header.model.refreshBusy
        onClicked: header.model.refresh()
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
    HeaderButton {
        objectName: "weekForwardButton"
        glyph: "\ue5e1"
        busy: header.model.weekForwardBusy
        onClicked: header.model.weekForward()
    }
    HeaderButton {
        objectName: "cafeteriaButton"
        glyph: "\ue56c"
        contentItem: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "\ue56c"
            color: "white"
            font.family: "Material Icons"
            font.pixelSize: 20
        }
        onClicked: header.model.openCafeteria()
    }
    Button {
        objectName: "dateButton"
        Layout.fillWidth: true
        implicitHeight: 48
        Material.background: "#CE035F"
        Material.foreground: "white"
        enabled: !header.model.dateBusy
        text: header.model.dateBusy ? "" : header.model.dateLabel
        font.family: "Roboto"
        onClicked: header.model.openDateSheet()
        MyCircularProgressIndicator {
            anchors.fill: parent
            visible: header.model.dateBusy
            size: 20
            color: "white"
        }
    }
}

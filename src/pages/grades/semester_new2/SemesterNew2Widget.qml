import QtQuick
import QtQuick.Controls
import Tafelo.Kit
import Tafelo.Pages
import Tafelo.Shell

// A still preview of the semester list: the search field and one sample card, none of which reacts.
TafeloPage {
    id: root

    title: "Semester Übersicht"
    titleCentered: true
    backVisible: false
    color: VantorTheme.secondaryBackground

    SemesterNew2Model {
        id: pageModel
        pageArguments: root.pageArguments
    }

    TextField {
        id: search
        anchors {
            left: parent.left
            right: parent.right
            top: root.titleBar.bottom
            margins: 16
        }
        leftPadding: 48
        rightPadding: 16
        topPadding: 14
        bottomPadding: 14
        placeholderText: "Semester durchsuchen..."
        placeholderTextColor: VantorTheme.secondaryText
        font: VantorTheme.bodyMedium.font
        color: VantorTheme.primaryText
        selectByMouse: true
        Accessible.name: placeholderText

        background: Rectangle {
            color: VantorTheme.primaryBackground
            radius: 12
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: "\ue8b6"
            font.family: "Material Icons"
            font.pixelSize: 22
            color: VantorTheme.secondaryText
            Accessible.ignored: true
        }
    }

    Flickable {
        anchors {
            left: parent.left
            right: parent.right
            top: search.bottom
            bottom: parent.bottom
            margins: 16
        }
        clip: true
        contentHeight: card.implicitHeight

        SemesterCard {
            id: card
            width: parent.width
            interactive: false
            name: pageModel.name
            badges: pageModel.badges
            period: pageModel.period
            figures: pageModel.figures
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Shell

// The frame of the signed-in application: the current page above a floating bar of five tabs.
Item {
    id: shell

    property string initialTab
    property PageArguments page

    NavBarModel {
        id: navBar
        router: AppServices.router
        Component.onCompleted: start(shell.initialTab, shell.page)
    }

    // The page extends behind the bar and keeps room for it at its end.
    PageLoader {
        anchors.fill: parent
        page: navBar.body
        tabBarRoom: TabBarGeometry.room
    }

    Rectangle {
        objectName: "navBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: TabBarGeometry.sideMargin
            rightMargin: TabBarGeometry.sideMargin
            bottomMargin: TabBarGeometry.bottomMargin
        }
        height: TabBarGeometry.height
        radius: 8
        color: VantorTheme.primaryBackground

        RowLayout {
            anchors.fill: parent
            spacing: 0

            NavBarItem {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: "Home"
                glyph: "\ue88a"
                selected: navBar.currentIndex === 0
                onClicked: navBar.selectTab(0)
            }
            NavBarItem {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: "Noten"
                glyph: "\ue80c"
                selected: navBar.currentIndex === 1
                onClicked: navBar.selectTab(1)
            }
            NavBarItem {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: "Absenz"
                glyph: "\uf274"
                fontFamily: "Font Awesome 6 Free"
                selected: navBar.currentIndex === 2
                onClicked: navBar.selectTab(2)
            }
            NavBarItem {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: "Orvane"
                glyph: "\uf544"
                fontFamily: "Font Awesome 6 Free"
                fontWeight: Font.Black
                selected: navBar.currentIndex === 3
                onClicked: navBar.selectTab(3)
            }
            NavBarItem {
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: "Settings"
                glyph: "\ue8b8"
                selected: navBar.currentIndex === 4
                onClicked: navBar.selectTab(4)
            }
        }
    }
}

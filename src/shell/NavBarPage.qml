import QtQuick
import Tafelo.Shell
import QtQuick.Layouts

// The frame of the signed-in application: the current page above a floating bar of five tabs.
Item {
    id: shell

    property string initialTab
    property string pageName
    property QtObject pageArguments

    readonly property var tabs: [
        { "label": "Home", "glyph": "\ue88a", "family": "Material Icons Round", "weight": Font.Normal },
        { "label": "Noten", "glyph": "\ue80c", "family": "Material Icons Round", "weight": Font.Normal },
        { "label": "Absenz", "glyph": "\uf274", "family": "Font Awesome 6 Free", "weight": Font.Normal },
        { "label": "Orvane", "glyph": "\uf544", "family": "Font Awesome 6 Free", "weight": Font.Black },
        { "label": "Settings", "glyph": "\ue8b8", "family": "Material Icons Round", "weight": Font.Normal }
    ]

    NavBarModel {
        id: model
        router: AppServices.router
        Component.onCompleted: start(shell.initialTab, shell.pageName, shell.pageArguments)
    }

    PageLoader {
        anchors.fill: parent
        pageUrl: model.bodyUrl
        pageName: model.bodyPageName
        pageArguments: model.bodyArguments
    }

    Rectangle {
        objectName: "navBar"
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: 10
            rightMargin: 10
            bottomMargin: 8
        }
        height: 64
        radius: 8
        color: "#14181B"

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: shell.tabs

                delegate: MouseArea {
                    id: tabItem

                    required property int index
                    required property var modelData
                    readonly property color tint: index === model.currentIndex ? "#CE035F" : "#95A1AC"

                    objectName: "tab_" + modelData.label
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onClicked: model.selectTab(index)

                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 2

                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tabItem.modelData.glyph
                            color: tabItem.tint
                            font.family: tabItem.modelData.family
                            font.weight: tabItem.modelData.weight
                            font.pixelSize: 24
                        }

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: tabItem.modelData.label
                            color: tabItem.tint
                            elide: Text.ElideRight
                            font.family: "Roboto"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
}

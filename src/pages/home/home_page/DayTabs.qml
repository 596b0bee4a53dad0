import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tafelo.Pages

// The five day tabs and their lists of lesson cards.
ColumnLayout {
    id: tabs

    required property HomePageModel model

    spacing: 8

    TabBar {
        id: bar
        Layout.fillWidth: true
        currentIndex: tabs.model.tabBarCurrentIndex
        onCurrentIndexChanged: tabs.model.tabBarCurrentIndex = currentIndex
        background: null
        spacing: 6

        Repeater {
            model: ["Mo", "Di", "Mi", "Do", "Fr"]
            delegate: TabButton {
                id: tab
                required property string modelData
                text: modelData
                font.family: "Roboto"
                background: Rectangle {
                    radius: 8
                    color: tab.checked ? "#4CCE035F" : "#14181B"
                    border.color: "#262D34"
                    Behavior on color {
                        ColorAnimation {
                            duration: 200
                        }
                    }
                }
                contentItem: Text {
                    text: tab.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: tab.checked ? "white" : "#95A1AC"
                    font.family: "Roboto"
                    font.pixelSize: 14
                }
            }
        }
    }

    SwipeView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        currentIndex: tabs.model.tabBarCurrentIndex
        onCurrentIndexChanged: tabs.model.tabBarCurrentIndex = currentIndex

        DayList {
            model: tabs.model
            day: 0
        }
        DayList {
            model: tabs.model
            day: 1
        }
        DayList {
            model: tabs.model
            day: 2
        }
        DayList {
            model: tabs.model
            day: 3
        }
        DayList {
            model: tabs.model
            day: 4
        }
    }
}

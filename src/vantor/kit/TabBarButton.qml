import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// One tab of a button tab bar, in the look its model gives for how chosen it is.
Item {
    id: slot

    required property int index
    required property string text
    required property color fillColor
    required property color labelColor
    required property color borderColor
    required property font labelFont
    property VantorButtonTabBar bar

    signal tapped(int index)

    objectName: "tab_" + text

    Button {
        id: button
        anchors.fill: parent
        anchors.leftMargin: slot.bar ? slot.bar.buttonHorizontalMargin : 0
        anchors.rightMargin: slot.bar ? slot.bar.buttonHorizontalMargin : 0
        anchors.topMargin: slot.bar ? slot.bar.buttonVerticalMargin : 0
        anchors.bottomMargin: slot.bar ? slot.bar.buttonVerticalMargin : 0
        flat: true
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        Material.elevation: slot.bar ? slot.bar.elevation : 0
        background: Rectangle {
            radius: slot.bar ? slot.bar.borderRadius : 0
            color: slot.fillColor
            border.width: slot.bar ? slot.bar.borderWidth : 0
            border.color: slot.borderColor
        }
        contentItem: Text {
            leftPadding: slot.bar ? slot.bar.labelHorizontalPadding : 0
            rightPadding: leftPadding
            topPadding: slot.bar ? slot.bar.labelVerticalPadding : 0
            bottomPadding: topPadding
            text: slot.text
            color: slot.labelColor
            font: slot.labelFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onClicked: slot.tapped(slot.index)
    }
}

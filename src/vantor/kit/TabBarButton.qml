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
    property TabBarLook look: TabBarLook {}

    signal tapped(int index)

    objectName: "tab_" + text

    Button {
        id: button
        anchors.fill: parent
        anchors.leftMargin: slot.look.buttonHorizontalMargin
        anchors.rightMargin: slot.look.buttonHorizontalMargin
        anchors.topMargin: slot.look.buttonVerticalMargin
        anchors.bottomMargin: slot.look.buttonVerticalMargin
        flat: true
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        Material.elevation: slot.look.elevation
        background: Rectangle {
            radius: slot.look.borderRadius
            color: slot.fillColor
            border.width: slot.look.borderWidth
            border.color: slot.borderColor
        }
        contentItem: Text {
            textFormat: Text.PlainText
            leftPadding: slot.look.labelHorizontalPadding
            rightPadding: leftPadding
            topPadding: slot.look.labelVerticalPadding
            bottomPadding: topPadding
            text: slot.text
            color: slot.labelColor
            font: slot.labelFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onClicked: slot.tapped(slot.index)
        Accessible.role: Accessible.PageTab
        Accessible.name: slot.text
        Accessible.onPressAction: slot.tapped(slot.index)
    }
}

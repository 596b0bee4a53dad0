import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A switch drawn without effects (the style's handle shadow needs a GPU), showing `on`: a move
// is only reported through `moved`, the owner decides what it shows.
Switch {
    id: toggle

    property bool on
    signal moved(bool value)

    onToggled: moved(toggle.checked)
    Accessible.onPressAction: moved(!on)
    Accessible.onToggleAction: moved(!on)

    Binding {
        target: toggle
        property: "checked"
        value: toggle.on
    }

    indicator: Rectangle {
        implicitWidth: 48
        implicitHeight: 28
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        radius: height / 2
        color: toggle.checked ? VantorTheme.primary : VantorTheme.alternate

        Rectangle {
            x: toggle.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            radius: 11
            color: "white"

            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}

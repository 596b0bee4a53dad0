import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// A switch drawn without effects (the style's handle is a layer effect, which the software renderer
// leaves out), showing `on`: a move is only reported through `moved`, the owner decides what it
// shows.
Switch {
    id: toggle

    property bool on
    property real trackWidth: 48
    property real trackHeight: 28
    // The off track must stand out from the surface the switch sits on.
    property color offTrackColor: VantorTheme.alternate
    signal moved(bool value)

    onToggled: moved(toggle.checked)
    KeyActivation.onActivated: moved(!on)
    Accessible.onPressAction: moved(!on)
    Accessible.onToggleAction: moved(!on)

    Binding {
        target: toggle
        property: "checked"
        value: toggle.on
    }

    indicator: Rectangle {
        implicitWidth: toggle.trackWidth
        implicitHeight: toggle.trackHeight
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        radius: height / 2
        color: toggle.checked ? VantorTheme.primary : toggle.offTrackColor

        FocusFrame {
            control: toggle
            cornerRadius: toggle.trackHeight / 2
        }

        Rectangle {
            x: toggle.checked ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: toggle.trackHeight - 6
            height: width
            radius: width / 2
            color: "white"

            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}

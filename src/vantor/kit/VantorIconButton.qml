import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// The kit's square icon button. A tap runs tapAction; taps while it runs are dropped. With
// showLoadingIndicator a ring of the icon's size and colour replaces the icon meanwhile and the
// button takes no pointer input. `text` is not drawn: it names the button for assistive programs.
AbstractButton {
    id: button

    // A function; it may return a PendingAction (a page model's action) to wait for.
    property var tapAction
    property string iconGlyph
    property string iconFamily: "Material Icons"
    // 0: the toolkit's default size.
    property real iconSize: 0
    // Unset: white.
    property color iconColor: "white"
    property real borderRadius: 0
    // 0: the size of the content.
    property real buttonSize: 0
    property color fillColor: "transparent"
    property color borderColor: "transparent"
    property bool showLoadingIndicator: false

    readonly property bool busy: busyState.busy
    readonly property real effectiveIconSize: iconSize > 0 ? iconSize : 24

    implicitWidth: buttonSize > 0 ? buttonSize : effectiveIconSize + 16
    implicitHeight: buttonSize > 0 ? buttonSize : effectiveIconSize + 16
    hoverEnabled: !(showLoadingIndicator && busy)

    onClicked: busyState.run(button.tapAction)
    KeyActivation.onActivated: busyState.run(button.tapAction)
    Accessible.name: text
    Accessible.onPressAction: busyState.run(button.tapAction)

    FocusFrame {
        cornerRadius: button.borderRadius
    }

    BusyState {
        id: busyState
    }

    // Ignores all pointer input while the ring shows.
    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: button.showLoadingIndicator && button.busy
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    background: ElevatedBackground {
        color: button.fillColor
        radius: button.borderRadius
        borderColor: button.borderColor
        borderWidth: button.borderColor.a > 0 ? 1 : 0
        hovered: button.hovered
        pressed: button.pressed
    }

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: !(button.showLoadingIndicator && button.busy)
            text: button.iconGlyph
            font.family: button.iconFamily
            font.pixelSize: button.effectiveIconSize
            color: button.iconColor
        }

        BusyIndicator {
            objectName: "busyRing"
            anchors.centerIn: parent
            width: button.effectiveIconSize
            height: button.effectiveIconSize
            padding: 0
            visible: button.showLoadingIndicator && button.busy
            running: visible
            Material.accent: button.iconColor
        }
    }
}

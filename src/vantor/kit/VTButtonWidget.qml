import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit

// The kit's push button. A tap runs tapAction and makes the button busy until the action has
// ended (a returned PendingAction is awaited); taps while busy are dropped, and a ring of 23
// in the foreground colour stands in for the label.
AbstractButton {
    id: button

    // A function; it may return a PendingAction (a page model's action) to wait for.
    property var tapAction
    property VTButtonOptions options: VTButtonOptions {}
    // A glyph of iconFamily; empty: no icon.
    property string iconGlyph
    property string iconFamily: "Material Icons"
    property real iconSize: 24
    property bool showLoadingIndicator: true

    readonly property bool busy: busyState.busy
    readonly property bool showsRing: busy && showLoadingIndicator
    readonly property bool textHidden: options.textStyle.hidesText
    readonly property color foreground: options.textStyle.hasColor ? options.textStyle.color : "white"
    readonly property bool iconOnly: iconGlyph !== "" && textHidden

    // The label measured on one line; the icon only while it shows.
    readonly property real labelWidth: Math.ceil(labelMetrics.advanceWidth)
    readonly property real iconWidth: iconGlyph !== "" && !showsRing ? iconSize + 2 * options.iconPadding : 0

    implicitWidth: options.width >= 0 ? options.width : (iconOnly ? 0 : labelWidth) + iconWidth + leftPadding + rightPadding
    implicitHeight: options.height
    leftPadding: options.leftPadding
    rightPadding: options.rightPadding
    topPadding: options.topPadding
    bottomPadding: options.bottomPadding
    hoverEnabled: true

    onClicked: busyState.run(button.tapAction)
    KeyActivation.onActivated: busyState.run(button.tapAction)
    Accessible.name: text
    Accessible.onPressAction: busyState.run(button.tapAction)

    FocusFrame {
        cornerRadius: button.options.borderRadius
    }

    BusyState {
        id: busyState
    }

    TextMetrics {
        id: labelMetrics
        font: button.options.textStyle.font
        text: button.textHidden ? "" : button.text
    }

    background: ElevatedBackground {
        color: button.options.color
        radius: button.options.borderRadius
        borderColor: button.options.borderColor
        borderWidth: button.options.borderWidth
        elevation: button.iconOnly ? 0 : button.options.elevation
        hovered: button.hovered
        pressed: button.pressed
    }

    // The label (or icon) and the ring, centred in the space inside the padding.
    Item {
        x: button.leftPadding
        y: button.topPadding
        width: button.availableWidth
        height: button.availableHeight

        Row {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: !button.showsRing
            layoutDirection: button.options.iconAlignment === Qt.AlignRight ? Qt.RightToLeft : Qt.LeftToRight

            Text {
                id: icon
                visible: button.iconGlyph !== ""
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: button.options.iconPadding
                rightPadding: button.options.iconPadding
                topPadding: button.options.iconPadding
                bottomPadding: button.options.iconPadding
                text: button.iconGlyph
                font.family: button.iconFamily
                font.pixelSize: button.iconSize
                color: button.options.iconColor
            }

            Text {
                id: label
                visible: !button.iconOnly
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, content.parent.width - (icon.visible ? icon.width : 0))
                height: button.availableHeight
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: button.textHidden ? "" : button.text
                font: button.options.textStyle.font
                color: button.foreground
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        BusyIndicator {
            objectName: "busyRing"
            anchors.centerIn: parent
            width: 23
            height: 23
            padding: 0
            visible: button.showsRing
            running: visible
            Material.accent: button.foreground
        }
    }
}

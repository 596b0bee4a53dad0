import QtQuick
import Tafelo.Kit

// The whole look of a VTButtonWidget, filled in by the page.
QtObject {
    // Its colour is the foreground (white without one); a font size of 0 hides the label.
    property vantorTextStyle textStyle: VantorTheme.titleSmall
    property real elevation: 0
    property real height: 40
    // Unset (negative): the button takes its natural width.
    property real width: -1
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property color color: VantorTheme.primary
    // Unset: white, like the toolkit's default for icons on a filled button.
    property color iconColor: "white"
    // Qt.AlignLeft: icon before the label; Qt.AlignRight: after it.
    property int iconAlignment: Qt.AlignLeft
    property real iconPadding: 0
    property real borderRadius: 0
    property color borderColor: "transparent"
    property real borderWidth: 0
}

import QtQuick
import Tafelo.Kit

// The look of a chip of VantorChoiceChips.
QtObject {
    property color backgroundColor: VantorTheme.secondaryBackground
    property vantorTextStyle textStyle: VantorTheme.bodyMedium
    property real elevation: 0
    property real borderRadius: 16
}

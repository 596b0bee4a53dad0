import QtQuick
import Tafelo.Kit

// "Version:" and the version text, side by side, in grey.
Row {
    property string version

    spacing: 4
    InfoText {
        text: "Version:"
        font: VantorTheme.bodySmall.font
        color: VantorTheme.secondaryText
    }
    InfoText {
        text: parent.version
        font: VantorTheme.bodySmall.font
        color: VantorTheme.secondaryText
    }
}

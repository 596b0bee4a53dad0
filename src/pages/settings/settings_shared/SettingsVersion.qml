import QtQuick
import Tafelo.Kit

// "Version:" and the version text, side by side, in grey.
Row {
    property string version

    spacing: 4
    InfoText {
        text: "Version:"
        font: VantorTheme.bodySmall.font
        color: "#95A1AC"
    }
    InfoText {
        text: parent.version
        font: VantorTheme.bodySmall.font
        color: "#95A1AC"
    }
}

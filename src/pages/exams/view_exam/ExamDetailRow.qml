import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// A grey label at the start and its value at the end.
RowLayout {
    property string label
    property string value
    property color valueColor: VantorTheme.primaryText

    Layout.fillWidth: true

    InfoText {
        text: parent.label
        font: VantorTheme.bodyMedium.font
        color: VantorTheme.secondaryText
    }
    InfoText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: parent.value
        font: VantorTheme.bodyLarge.font
        color: parent.valueColor
    }
}

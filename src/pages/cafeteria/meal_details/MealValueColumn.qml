import QtQuick
import Tafelo.Kit

// A label over its value, centred, as the meal page's nutrient and price columns show them.
Column {
    required property var modelData

    spacing: 4

    InfoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: parent.modelData.label
        font: VantorTheme.labelMedium.font
        color: VantorTheme.secondaryText
    }

    InfoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: parent.modelData.value
        font.family: VantorTheme.bodyLarge.font.family
        font.pixelSize: VantorTheme.bodyLarge.font.pixelSize
        font.weight: Font.DemiBold
        color: VantorTheme.primaryText
    }
}

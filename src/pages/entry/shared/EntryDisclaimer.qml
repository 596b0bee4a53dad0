import QtQuick
import Tafelo.Kit

// Where the data comes from, and that the application is a private service.
InfoText {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    font.family: VantorTheme.labelMedium.font.family
    font.weight: VantorTheme.labelMedium.font.weight
    font.pixelSize: 12
    color: VantorTheme.secondaryText
}

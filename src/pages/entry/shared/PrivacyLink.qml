import QtQuick
import Tafelo.Kit

// "Datenschutzbestimmungen": opens the privacy policy in the browser.
Text {
    id: link

    signal tapped

    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    text: "Datenschutzbestimmungen"
    font.family: VantorTheme.labelMedium.font.family
    font.weight: VantorTheme.labelMedium.font.weight
    font.pixelSize: 12
    color: "#037BCE"
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.tapped()
    KeyActivation.onActivated: link.tapped()

    FocusFrame {
        cornerRadius: 4
    }

    TapHandler {
        onTapped: link.tapped()
    }
}

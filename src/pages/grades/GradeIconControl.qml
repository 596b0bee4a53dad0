import QtQuick
import QtQuick.Controls
import Tafelo.Kit

// An icon that reacts to a tap, named for assistive programs by `text`.
AbstractButton {
    id: control

    property string glyph
    property string family: "Material Icons"
    property int weight: Font.Normal
    property real size: 24
    property color iconColor: VantorTheme.primary

    implicitWidth: size + 16
    implicitHeight: size + 16
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    KeyActivation.onActivated: control.clicked()

    FocusFrame {
        cornerRadius: control.width / 2
    }

    contentItem: Text {
        text: control.glyph
        font.family: control.family
        font.weight: control.weight
        font.pixelSize: control.size
        color: control.iconColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: null
}

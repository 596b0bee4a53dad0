import QtQuick
import Tafelo.Kit

// One item of the tab bar: the tab's icon above its label.
MouseArea {
    id: item

    property string label
    property string glyph
    property string fontFamily: "Material Icons Round"
    property int fontWeight: Font.Normal
    property bool selected
    readonly property color tint: selected ? VantorTheme.primary : VantorTheme.secondaryText

    objectName: "tab_" + label
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.selected: selected
    Accessible.onPressAction: clicked(null)
    KeyActivation.onActivated: clicked(null)

    FocusFrame {
        cornerRadius: 8
        anchors.margins: 2
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 2

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: item.glyph
            color: item.tint
            font.family: item.fontFamily
            font.weight: item.fontWeight
            font.pixelSize: 24
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: item.label
            color: item.tint
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 11
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One box of an exam form: a magenta icon at the start and the control, 200 wide, at the end.
Rectangle {
    id: box

    property string iconGlyph
    property string iconFamily: "Material Icons"
    property int iconWeight: Font.Normal
    default property alias control: holder.data

    implicitHeight: 64
    color: VantorTheme.alternate
    border.width: 1
    border.color: VantorTheme.secondaryBackground
    radius: 8

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            text: box.iconGlyph
            font.family: box.iconFamily
            font.weight: box.iconWeight
            font.pixelSize: 24
            color: VantorTheme.primary
        }
        Item {
            Layout.fillWidth: true
        }
        Item {
            id: holder
            Layout.preferredWidth: 200
            Layout.preferredHeight: 40
        }
    }
}

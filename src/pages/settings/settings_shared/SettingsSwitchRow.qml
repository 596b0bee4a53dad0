import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// A card with a label and a switch that shows `checked` and reports a move through `moved`; the
// model decides what the switch shows.
Rectangle {
    id: row

    property string label
    property bool checked
    property color labelColor: VantorTheme.primaryText
    signal moved(bool value)

    implicitHeight: 60
    radius: 8
    color: VantorTheme.primaryBackground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 8

        InfoText {
            Layout.fillWidth: true
            text: row.label
            elide: Text.ElideRight
            font: VantorTheme.bodyMedium.font
            color: row.labelColor
            Accessible.ignored: true
        }

        VantorSwitch {
            objectName: row.objectName + "Switch"
            on: row.checked
            onMoved: value => row.moved(value)
            Accessible.name: row.label
        }
    }
}

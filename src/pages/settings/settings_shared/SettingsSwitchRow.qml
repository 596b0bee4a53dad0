import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    color: VantorTheme.secondaryBackground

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

        Switch {
            id: toggle
            objectName: row.objectName + "Switch"
            Material.accent: VantorTheme.primary
            onToggled: row.moved(toggle.checked)
            Accessible.name: row.label
            Accessible.onPressAction: row.moved(!row.checked)
            Accessible.onToggleAction: row.moved(!row.checked)

            Binding {
                target: toggle
                property: "checked"
                value: row.checked
            }
        }
    }
}

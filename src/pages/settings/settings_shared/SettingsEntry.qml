import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// An entry of a settings list: an optional icon, the label on one line (shrunk to fit) and a
// chevron; the whole card takes the tap.
Rectangle {
    id: entry

    property string label
    property string iconGlyph
    property string iconFamily: "Material Icons"
    property color iconColor: VantorTheme.primaryText
    property color labelColor: VantorTheme.primaryText
    // Drawn after the label (a rating's stars, a brand icon).
    property string trailingText
    property string trailingFamily: "Roboto"
    property color trailingColor: VantorTheme.primaryText
    signal tapped

    implicitHeight: 60
    radius: 8
    color: VantorTheme.primaryBackground
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: entry.tapped()

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: entry.tapped()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        Text {
            visible: entry.iconGlyph !== ""
            text: entry.iconGlyph
            font.family: entry.iconFamily
            font.pixelSize: 24
            color: entry.iconColor
            Accessible.ignored: true
        }

        ShrinkToFit {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight

            Row {
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    text: entry.label
                    font: VantorTheme.bodyMedium.font
                    color: entry.labelColor
                    Accessible.ignored: true
                }
                Text {
                    textFormat: Text.PlainText
                    visible: entry.trailingText !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.trailingText
                    font.family: entry.trailingFamily
                    font.pixelSize: 16
                    color: entry.trailingColor
                    Accessible.ignored: true
                }
            }
        }

        Text {
            text: "\ue5cc"
            font.family: "Material Icons"
            font.pixelSize: 24
            color: VantorTheme.secondaryText
            Accessible.ignored: true
        }
    }
}

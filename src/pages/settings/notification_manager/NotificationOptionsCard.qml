import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// A card of the notification options page: its heading, then its rows.
Rectangle {
    id: card

    property string heading
    default property alias rows: column.data

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: VantorTheme.secondaryBackground

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        InfoText {
            text: card.heading
            font: VantorTheme.titleMedium.font
            color: VantorTheme.primaryText
            Accessible.role: Accessible.Heading
        }
    }
}

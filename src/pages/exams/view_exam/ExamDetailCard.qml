import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// A card of the exam detail page.
Rectangle {
    default property alias content: column.data

    Layout.alignment: Qt.AlignHCenter
    Layout.preferredHeight: column.implicitHeight + 32
    color: VantorTheme.secondaryBackground
    radius: 16

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16
    }
}

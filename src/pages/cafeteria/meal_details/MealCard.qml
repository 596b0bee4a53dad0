import QtQuick
import QtQuick.Layouts
import Tafelo.Kit

// One card of the meal page: at most 600 wide, centred, its content in a column.
Rectangle {
    default property alias content: column.data

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: true
    Layout.maximumWidth: 600
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: VantorTheme.secondaryBackground

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
    }
}

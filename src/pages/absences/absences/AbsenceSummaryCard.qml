import QtQuick
import QtQuick.Layouts
import Tafelo.Kit
import Tafelo.Pages

// The six counts of the stored summary; the "Total" value gives way to a spinner when asked.
Rectangle {
    id: card

    required property AbsencesModel model
    property bool showsSpinner: false

    implicitHeight: rows.implicitHeight + 32
    radius: 12
    color: VantorTheme.secondaryBackground

    ColumnLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Repeater {
            model: card.model.summaryRows
            delegate: RowLayout {
                required property var modelData
                required property int index
                readonly property bool spinning: index === 0 && card.showsSpinner

                Layout.fillWidth: true

                InfoText {
                    Layout.fillWidth: true
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: modelData.labelColor
                    font.family: "Roboto"
                    font.pixelSize: modelData.pixelSize
                }
                InfoText {
                    visible: !parent.spinning
                    text: modelData.value
                    textFormat: Text.PlainText
                    color: modelData.valueColor
                    font.family: "Roboto"
                    font.pixelSize: modelData.pixelSize
                }
                MyCircularProgressIndicator {
                    objectName: "totalSpinner"
                    visible: parent.spinning
                    implicitWidth: 25
                    implicitHeight: 25
                    size: 25
                    color: "#CE035F"
                }
            }
        }
    }
}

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
            onItemAdded: (index, item) => {
                if (index === 0)
                    item.spinning = Qt.binding(() => card.showsSpinner);
            }
            delegate: RowLayout {
                id: summaryRow
                required property var modelData
                required property int index
                // Set by the repeater: the "Total" value gives way to the spinner.
                property bool spinning: false

                Layout.fillWidth: true

                InfoText {
                    Layout.fillWidth: true
                    text: summaryRow.modelData.label
                    textFormat: Text.PlainText
                    color: summaryRow.modelData.labelColor
                    font.family: "Roboto"
                    font.pixelSize: summaryRow.modelData.pixelSize
                }
                InfoText {
                    visible: !summaryRow.spinning
                    text: summaryRow.modelData.value
                    textFormat: Text.PlainText
                    color: summaryRow.modelData.valueColor
                    font.family: "Roboto"
                    font.pixelSize: summaryRow.modelData.pixelSize
                }
                MyCircularProgressIndicator {
                    objectName: "totalSpinner"
                    visible: summaryRow.spinning
                    implicitWidth: 25
                    implicitHeight: 25
                    size: 25
                    color: VantorTheme.primary
                }
            }
        }
    }
}

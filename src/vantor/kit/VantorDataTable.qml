import QtQuick
import Tafelo.Kit

// A table over a data table controller: a heading row, then every item as a row, in pages of
// `numRows` rows one below the other. Each cell is built by `cellDelegate` (required properties
// `item`, `row`, `column`); `emptyDelegate` fills the space below the headings when there are no
// items. Columns are objects with a `label` and either a relative `size` or a fixed `width`.
Item {
    id: root

    property VantorDataTableController controller
    property var items: []
    property int numRows: 0
    property var columns: []
    property Component cellDelegate
    property Component emptyDelegate
    property real headingRowHeight: 35
    property real dataRowHeight: 80
    property real columnSpacing: 5
    property color headingRowColor: VantorTheme.secondaryBackground
    property color headingColor: VantorTheme.secondaryText
    property font headingFont
    property real borderRadius: 8
    // Room kept free after the last row (for a bar that floats over the table's end).
    property real endRoom: 0

    readonly property alias layout: tableLayout

    VantorDataTableLayout {
        id: tableLayout
        controller: root.controller
        columns: root.columns
        cellDelegate: root.cellDelegate
        width: root.width
        dataRowHeight: root.dataRowHeight
        columnSpacing: root.columnSpacing
    }

    function rebuildPages() {
        pages.model = 0;
        pages.model = controller ? controller.pageCount : 0;
    }

    property bool shown: false

    Component.onCompleted: {
        if (controller)
            controller.init(items, numRows);
        shown = true;
    }
    onItemsChanged: takeConfiguration()
    onNumRowsChanged: takeConfiguration()

    // A new configuration from the parent; the first one is taken when the table is shown.
    function takeConfiguration() {
        if (shown && controller)
            controller.updateData(items, numRows);
    }

    Connections {
        target: root.controller
        function onModelReset() {
            root.rebuildPages();
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: tableLayout.contentWidth
        contentHeight: body.height
        bottomMargin: root.endRoom
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            width: tableLayout.contentWidth

            // Cells keep the outer margin clear, so only the heading row reaches the rounded corners.
            Rectangle {
                objectName: "headingRow"
                width: parent.width
                height: root.headingRowHeight
                radius: root.borderRadius
                color: root.headingRowColor

                Rectangle {
                    y: parent.radius
                    width: parent.width
                    height: parent.height - parent.radius
                    color: parent.color
                }

                Repeater {
                    model: root.columns
                    delegate: Text {
                        required property var modelData
                        height: parent ? parent.height : 0
                        text: modelData.label
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        Accessible.role: Accessible.ColumnHeader
                        Accessible.name: text
                    }
                    onItemAdded: (index, item) => {
                        const heading = item as Text;
                        heading.x = Qt.binding(() => tableLayout.cellX(index));
                        heading.width = Qt.binding(() => tableLayout.columnWidths[index] || 0);
                        heading.color = Qt.binding(() => root.headingColor);
                        heading.font = Qt.binding(() => root.headingFont);
                    }
                }
            }

            Repeater {
                id: pages
                delegate: VantorDataTablePage {}
                onItemAdded: (index, item) => (item as VantorDataTablePage).layout = tableLayout
            }
        }
    }

    Loader {
        objectName: "emptyView"
        y: root.headingRowHeight
        width: parent.width
        height: parent.height - root.headingRowHeight
        active: root.controller !== null && pages.count === 0
        sourceComponent: root.emptyDelegate
    }
}

import QtQuick
import Qt5Compat.GraphicalEffects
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
    property color headingRowColor: "#1A1F24"
    property color headingColor: "#95A1AC"
    property font headingFont
    property real borderRadius: 8

    readonly property real margin: 24
    readonly property real contentWidth: Math.max(width, minimumWidth)
    readonly property real minimumWidth: Math.max(0, 49 + columns.reduce((sum, c) => sum + (c.width || 0), 0))
    readonly property var columnWidths: {
        const fixed = columns.reduce((sum, c) => sum + (c.width || 0), 0);
        const relative = columns.reduce((sum, c) => sum + (c.width ? 0 : (c.size || 1)), 0);
        const free = Math.max(0, contentWidth - 2 * margin - columnSpacing * Math.max(columns.length - 1, 0) - fixed);
        return columns.map(c => c.width ? c.width : free * (c.size || 1) / Math.max(relative, 1e-9));
    }

    function cellX(column) {
        let x = margin;
        for (let c = 0; c < column; ++c)
            x += columnWidths[c] + columnSpacing;
        return x;
    }

    function rebuildPages() {
        pages.model = 0;
        pages.model = controller ? controller.pageCount : 0;
    }

    Component.onCompleted: {
        if (controller)
            controller.init(items, numRows);
        rebuildPages();
    }
    onItemsChanged: Qt.callLater(root.takeConfiguration)
    onNumRowsChanged: Qt.callLater(root.takeConfiguration)

    function takeConfiguration() {
        if (controller)
            controller.updateData(items, numRows);
    }

    Connections {
        target: root.controller
        function onModelReset() {
            root.rebuildPages();
        }
    }

    Item {
        id: table
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: table.width
                height: table.height
                radius: root.borderRadius
            }
        }

        Flickable {
            anchors.fill: parent
            contentWidth: root.contentWidth
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: body
                width: root.contentWidth

                Rectangle {
                    objectName: "headingRow"
                    width: parent.width
                    height: root.headingRowHeight
                    color: root.headingRowColor

                    Repeater {
                        model: root.columns
                        delegate: Text {
                            required property var modelData
                            height: parent ? parent.height : 0
                            text: modelData.label
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onItemAdded: (index, item) => {
                            const heading = item as Text;
                            heading.x = Qt.binding(() => root.cellX(index));
                            heading.width = Qt.binding(() => root.columnWidths[index] || 0);
                            heading.color = Qt.binding(() => root.headingColor);
                            heading.font = Qt.binding(() => root.headingFont);
                        }
                    }
                }

                Repeater {
                    id: pages
                    delegate: VantorDataTablePage {}
                    onItemAdded: (index, item) => (item as VantorDataTablePage).table = root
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
}

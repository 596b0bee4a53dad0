import QtQml
import Tafelo.Kit

// Where a data table's cells go: column widths shared out by relative size after the fixed
// widths, the spacing and an outer margin of 24; never narrower than the minimum width.
QtObject {
    property VantorDataTableController controller
    property var columns: []
    property Component cellDelegate
    property real width: 0
    property real dataRowHeight: 80
    property real columnSpacing: 5

    readonly property real margin: 24
    readonly property real fixedWidth: columns.reduce((sum, c) => sum + (c.width || 0), 0)
    readonly property real minimumWidth: Math.max(0, 49 + fixedWidth)
    readonly property real contentWidth: Math.max(width, minimumWidth)
    readonly property var columnWidths: {
        const relative = columns.reduce((sum, c) => sum + (c.width ? 0 : (c.size || 1)), 0);
        const free = Math.max(0, contentWidth - 2 * margin - columnSpacing * Math.max(columns.length - 1, 0) - fixedWidth);
        return columns.map(c => c.width ? c.width : free * (c.size || 1) / Math.max(relative, 1e-9));
    }

    function cellX(column) {
        let x = margin;
        for (let c = 0; c < column; ++c)
            x += columnWidths[c] + columnSpacing;
        return x;
    }
}

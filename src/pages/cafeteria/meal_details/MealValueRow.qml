import QtQuick
import QtQuick.Layouts

// Columns of a label over a value ({label, value} maps), spread evenly across the width.
Row {
    id: row

    property var columns

    Layout.fillWidth: true

    Repeater {
        model: row.columns
        delegate: MealValueColumn {}
        onItemAdded: (index, item) => {
            item.width = Qt.binding(() => row.width / Math.max(1, row.columns.length));
        }
    }
}

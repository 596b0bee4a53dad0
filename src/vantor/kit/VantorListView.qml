import QtQuick
import Tafelo.Kit

// A list that builds the rows in view and a little beyond, not every row. The row that takes the
// keyboard focus is brought into view, which builds its neighbours, and the built rows keep their
// order, so Tab and the accessibility tree walk every row in reading order.
ListView {
    id: list

    // No row is kept built as the current one once it scrolls away.
    currentIndex: -1
    clip: true

    onContentYChanged: ListRows.orderSoon(list.contentItem)
    onCountChanged: ListRows.orderSoon(list.contentItem)

    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            ListRows.showFocusedRow(list);
        }
    }
}

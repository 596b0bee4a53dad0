import QtQuick

// One day of the month grid: its number, and a circle behind it for today and the selection.
Item {
    id: cell

    required property int index
    required property int dayNumber
    required property color textColor
    required property font textFont
    required property color circleColor

    signal tapped

    objectName: "calendarDay_" + index

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(cell.width, cell.height) - 4
        height: width
        radius: width / 2
        color: cell.circleColor
    }

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: cell.dayNumber
        color: cell.textColor
        font: cell.textFont
    }

    Accessible.role: Accessible.Button
    Accessible.name: String(cell.dayNumber)
    Accessible.onPressAction: cell.tapped()

    TapHandler {
        onTapped: cell.tapped()
    }
}

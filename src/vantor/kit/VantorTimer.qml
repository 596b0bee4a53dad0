import QtQuick
import Tafelo.Kit

// The text of a count-down stopwatch. It tells the page each time, its text and whether it counts
// as an update, and tells it once when the count-down ends.
Text {
    id: root

    property int initialTime: 0
    property VantorTimerController controller
    property var getDisplayTime: milliseconds => String(milliseconds)
    property int updateStateInterval: 1000
    property alias textAlign: root.horizontalAlignment

    signal changed(int milliseconds, string displayTime, bool shouldUpdate)
    signal ended

    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText

    VantorTimerState {
        id: timerState
        controller: root.controller
        initialTime: root.initialTime
        updateStateInterval: root.updateStateInterval
        onReported: (milliseconds, shouldUpdate) => {
            root.text = root.getDisplayTime(milliseconds);
            root.changed(milliseconds, root.text, shouldUpdate);
        }
        onEnded: root.ended()
    }

    Component.onCompleted: timerState.start()
}

pragma Singleton
import QtQml

// Where the tab shell's floating bar lies: scrolling pages keep room for it at their end, and
// notices float above it.
QtObject {
    readonly property int height: 64
    readonly property int sideMargin: 10
    readonly property int topMargin: 2
    readonly property int bottomMargin: 8
    // The strip at the window's bottom that the bar takes, with its margins.
    readonly property int room: height + topMargin + bottomMargin
}

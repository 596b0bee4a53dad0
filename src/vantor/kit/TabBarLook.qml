import QtQml

// The sizes a button tab bar hands to each of its tab buttons.
QtObject {
    property real borderWidth: 2
    property real labelHorizontalPadding: 4
    property real labelVerticalPadding: 0
    property real buttonHorizontalMargin: 5
    property real buttonVerticalMargin: 0
    property real borderRadius: 8
    property real elevation: 0
}

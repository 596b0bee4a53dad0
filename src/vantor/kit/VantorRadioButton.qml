import QtQuick
import Tafelo.Kit

// A list of labelled radio buttons over a page model's controller. A tap on a row or its radio
// sets the controller's value to that option (a chosen option stays chosen); every change of
// the value is reported.
Flow {
    id: root

    property alias controller: choice.controller
    property alias options: choice.options
    property real optionHeight: 32
    property vantorTextStyle textStyle: VantorTheme.labelMedium
    property vantorTextStyle selectedTextStyle: VantorTheme.bodyMedium
    property real textPadding: 0
    property color radioButtonColor: VantorTheme.primary
    property color inactiveRadioButtonColor: VantorTheme.secondaryText
    property bool vertical: true

    // The controller's value after each change.
    signal changed(var value)

    flow: vertical ? Flow.TopToBottom : Flow.LeftToRight

    SingleChoiceModel {
        id: choice
        emptyOption: "[Option]"
        onReported: value => root.changed(value)
    }

    // Delegates take their look from here once they exist.
    Repeater {
        model: choice.entries
        delegate: RadioRow {}
        onItemAdded: (index, item) => {
            const row = item as RadioRow;
            row.height = Qt.binding(() => root.optionHeight);
            row.textStyle = Qt.binding(() => root.textStyle);
            row.selectedTextStyle = Qt.binding(() => root.selectedTextStyle);
            row.textPadding = Qt.binding(() => root.textPadding);
            row.activeColor = Qt.binding(() => root.radioButtonColor);
            row.inactiveColor = Qt.binding(() => root.inactiveRadioButtonColor);
        }
    }
}

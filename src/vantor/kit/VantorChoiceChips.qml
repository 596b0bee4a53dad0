import QtQuick
import Tafelo.Kit

// Chips that wrap onto further rows, one of which is selected, over a page model's controller.
// A tap on an unselected chip makes it the only selection; every tap reports the selection.
Flow {
    id: root

    property alias controller: choice.controller
    property alias options: choice.options
    property ChipStyle selectedChipStyle: ChipStyle {
        backgroundColor: VantorTheme.primary
    }
    property ChipStyle unselectedChipStyle: ChipStyle {}
    property real chipSpacing: 8
    property real rowSpacing: 8

    // The selection after each tap.
    signal changed(var values)

    spacing: chipSpacing

    ChoiceChipsModel {
        id: choice
        onReported: values => root.changed(values)
    }

    // Delegates take their look from here once they exist.
    Repeater {
        model: choice.entries
        delegate: ChoiceChip {}
        onItemAdded: (index, item) => {
            const chip = item as ChoiceChip;
            chip.selectedStyle = Qt.binding(() => root.selectedChipStyle);
            chip.unselectedStyle = Qt.binding(() => root.unselectedChipStyle);
            chip.maximumWidth = Qt.binding(() => root.width);
        }
    }
}

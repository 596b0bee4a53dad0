import QtQuick
import QtQuick.Controls

// A text field of several lines. Tab and Shift+Tab move the focus on, as in every other field,
// instead of typing a tab character. A label, when given, stays above the text once the field
// holds some or the focus; the page leaves room for it in the top padding.
TextArea {
    id: field

    property string label
    property color labelColor: placeholderTextColor
    readonly property bool labelFloats: text.length > 0 || preeditText.length > 0 || activeFocus

    Keys.onTabPressed: event => field.moveFocus(event, true)
    Keys.onBacktabPressed: event => field.moveFocus(event, false)

    function moveFocus(event, forward) {
        event.accepted = true;
        const next = nextItemInFocusChain(forward);
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    FloatingLabel {
        visible: field.label !== ""
        x: field.leftPadding
        restingY: field.topPadding
        floats: field.labelFloats
        text: field.label
        font: field.font
        color: field.labelColor
    }
}

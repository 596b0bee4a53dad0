import QtQuick
import QtQuick.Controls

// A text field of several lines. Tab and Shift+Tab move the focus on, as in every other field,
// instead of typing a tab character.
TextArea {
    id: field

    Keys.onTabPressed: event => field.moveFocus(event, true)
    Keys.onBacktabPressed: event => field.moveFocus(event, false)

    function moveFocus(event, forward) {
        event.accepted = true;
        const next = nextItemInFocusChain(forward);
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }
}

import QtQuick
import Tafelo.Kit
import Tafelo.Shell

// A dialog or bottom sheet of the navigation stack: a barrier over the page below and the
// content, centred (dialog) or at the bottom (sheet).
Item {
    id: overlay

    required property int entryId
    required property bool isSheet
    required property url contentUrl
    required property var contentProperties
    required property bool barrierDismissible

    // A popup names the window point its centre is to lie on; it stays inside the window.
    readonly property var anchorPoint: contentProperties ? contentProperties.anchorPoint : undefined
    readonly property bool anchored: anchorPoint !== undefined && anchorPoint !== null

    Rectangle {
        anchors.fill: parent
        // A popup leaves the page below as it is.
        color: overlay.anchored ? "transparent" : "#8A000000"

        // Nothing beneath the entry scrolls while it shows.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onWheel: wheel => wheel.accepted = true
            onClicked: {
                if (overlay.barrierDismissible)
                    AppServices.router.closeEntry(overlay.entryId, undefined);
            }
        }
    }

    // Tab goes on from the control that opened the entry once it closes.
    FocusReturn {}

    // The keyboard stays in the entry while it shows: Tab goes round its controls, and Escape closes
    // it as a tap beside it does (the entries a tap beside them leaves open stay).
    FocusScope {
        id: keys
        anchors.fill: parent
        focus: true
        Component.onCompleted: forceActiveFocus()
        Keys.onEscapePressed: {
            if (overlay.barrierDismissible)
                AppServices.router.closeEntry(overlay.entryId, undefined);
        }

        Loader {
            id: content
            readonly property point anchorInOverlay: overlay.anchored
                ? overlay.mapFromItem(null, overlay.anchorPoint.x, overlay.anchorPoint.y) : Qt.point(0, 0)
            x: overlay.anchored ? Math.max(0, Math.min(parent.width - width, anchorInOverlay.x - width / 2))
                                : (parent.width - width) / 2
            y: overlay.anchored ? Math.max(0, Math.min(parent.height - height, anchorInOverlay.y - height / 2))
               : overlay.isSheet ? parent.height - height : (parent.height - height) / 2
            Component.onCompleted: {
                const properties = Object.assign({ "entryId": overlay.entryId }, overlay.contentProperties);
                // Where the popup goes is the entry's business, not its content's.
                delete properties.anchorPoint;
                setSource(overlay.contentUrl, properties);
            }
        }
    }

    function holds(item) {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === keys)
                return true;
        }
        return false;
    }

    // The entry's controls in focus order.
    function controls() {
        const found = [];
        for (let item = keys.nextItemInFocusChain(true); item && item !== keys && overlay.holds(item)
             && found.indexOf(item) < 0; item = item.nextItemInFocusChain(true))
            found.push(item);
        return found;
    }

    // Tab and Shift+Tab reach the entry before its focused item: an item that takes the focus on
    // Tab passes these keys along the window's focus chain itself, out of the entry.
    Shortcut {
        sequences: ["Tab"]
        enabled: overlay.holds(overlay.Window.activeFocusItem)
        onActivated: overlay.moveFocus(true)
    }
    Shortcut {
        sequences: ["Backtab", "Shift+Tab"]
        enabled: overlay.holds(overlay.Window.activeFocusItem)
        onActivated: overlay.moveFocus(false)
    }

    function moveFocus(forward) {
        const list = overlay.controls();
        if (list.length === 0)
            return;
        const at = list.indexOf(keys.Window.activeFocusItem);
        const next = at < 0 ? (forward ? 0 : list.length - 1) : (at + (forward ? 1 : list.length - 1)) % list.length;
        list[next].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }
}

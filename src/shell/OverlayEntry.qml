import QtQuick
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

        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onClicked: {
                if (overlay.barrierDismissible)
                    AppServices.router.closeEntry(overlay.entryId, undefined);
            }
        }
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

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

    Rectangle {
        anchors.fill: parent
        color: "#8A000000"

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
        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.isSheet ? parent.height - height : (parent.height - height) / 2
        Component.onCompleted: {
            const properties = Object.assign({ "entryId": overlay.entryId }, overlay.contentProperties);
            setSource(overlay.contentUrl, properties);
        }
    }
}

import QtQuick

// Shows a dialog or bottom sheet entry of the navigation stack.
Loader {
    property int entryId
    property bool isSheet
    property url contentUrl
    property var contentProperties
    property bool barrierDismissible

    Component.onCompleted: setSource(Qt.resolvedUrl("OverlayEntry.qml"), {
        "entryId": entryId,
        "isSheet": isSheet,
        "contentUrl": contentUrl,
        "contentProperties": contentProperties,
        "barrierDismissible": barrierDismissible
    })
}

import QtQuick
import Tafelo.Components

// The coach marks of a tour over the whole window (made while a tour exists): black at 0.8 except a rounded cut-out
// around the target, the card below it and "SKIP" at the bottom right. The cut-out moves to
// each target in 600 ms; the card and "SKIP" fade in 300 ms.
Item {
    id: overlay

    required property CoachMarkController controller
    readonly property Item target: controller.targetItem
    readonly property rect hole: target ? target.mapToItem(overlay, -controller.highlightPadding,
                                                          -controller.highlightPadding,
                                                          target.width + 2 * controller.highlightPadding,
                                                          target.height + 2 * controller.highlightPadding)
                                        : Qt.rect(width / 2, height / 2, 0, 0)
    // Wide enough to cover any window around the cut-out.
    readonly property real shade: Math.max(width, height) * 2

    anchors.fill: parent
    visible: controller.active
    z: 1000

    onTargetChanged: {
        if (target)
            console.debug(tourLog, "coach mark on screen:", controller.title);
    }

    LoggingCategory {
        id: tourLog
        name: "tafelo.tour"
        defaultLogLevel: LoggingCategory.Warning
    }

    // The darkened window: a frame so wide that only the rounded cut-out stays clear.
    Rectangle {
        id: cutOut
        x: overlay.hole.x - overlay.shade
        y: overlay.hole.y - overlay.shade
        width: overlay.hole.width + 2 * overlay.shade
        height: overlay.hole.height + 2 * overlay.shade
        color: "transparent"
        border.width: overlay.shade
        border.color: Qt.rgba(0, 0, 0, overlay.controller.overlayOpacity)
        radius: overlay.shade + 12

        Behavior on x {
            NumberAnimation {
                duration: overlay.controller.moveDuration
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on y {
            NumberAnimation {
                duration: overlay.controller.moveDuration
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: overlay.controller.moveDuration
                easing.type: Easing.InOutQuad
            }
        }
        Behavior on height {
            NumberAnimation {
                duration: overlay.controller.moveDuration
                easing.type: Easing.InOutQuad
            }
        }
    }

    // A tap on the overlay or on the target moves on; an assistive program presses the card instead.
    MouseArea {
        anchors.fill: parent
        onClicked: overlay.controller.next()
        Accessible.ignored: true
    }

    WalkthroughComponentWidget {
        id: card
        objectName: "coachMarkCard"
        x: Math.max(0, Math.min(overlay.hole.x, overlay.width - width))
        y: overlay.controller.cardTop(overlay.hole.y, overlay.hole.y + overlay.hole.height, height, overlay.height)
        title: overlay.controller.title
        description: overlay.controller.description
        opacity: overlay.controller.active ? 1 : 0
        Accessible.role: Accessible.Button
        Accessible.name: title
        Accessible.description: description
        Accessible.onPressAction: overlay.controller.next()

        Behavior on opacity {
            NumberAnimation {
                duration: overlay.controller.fadeDuration
            }
        }
    }

    Text {
        objectName: "skipControl"
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        padding: 20
        text: overlay.controller.skipText
        color: "white"
        font.pixelSize: 16
        opacity: overlay.controller.active ? 1 : 0
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: overlay.controller.skip()

        Behavior on opacity {
            NumberAnimation {
                duration: overlay.controller.fadeDuration
            }
        }

        TapHandler {
            onTapped: overlay.controller.skip()
        }
    }
}

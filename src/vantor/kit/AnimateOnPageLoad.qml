import QtQuick
import Tafelo.Kit

// Wraps one element (its child) in an entry animation that plays from the moment it is first
// shown: the begin values hold from the first frame; loop repeats, reverse turns back (once
// without loop). The element keeps its space while it is invisible.
Item {
    id: root

    required property AnimationInfo info
    readonly property Item content: children.length > 0 ? children[0] : null
    property bool started: false

    implicitWidth: content ? content.implicitWidth : 0
    implicitHeight: content ? content.implicitHeight : 0
    opacity: root.frames.opacity
    transform: Matrix4x4 {
        matrix: root.frames.transform
    }

    readonly property PageLoadAnimation frames: PageLoadAnimation {
        info: root.info
        itemSize: Qt.size(root.width, root.height)
        drawsSmallScales: root.GraphicsInfo.api !== GraphicsInfo.Software
    }

    Binding {
        when: root.content !== null
        target: root.content
        property: "width"
        value: root.width
    }

    Binding {
        when: root.content !== null
        target: root.content
        property: "height"
        value: root.height
    }

    SequentialAnimation {
        id: player
        loops: root.info.loop ? Animation.Infinite : 1

        NumberAnimation {
            target: root.frames
            property: "elapsed"
            from: 0
            to: root.frames.duration
            duration: root.frames.duration
        }

        NumberAnimation {
            target: root.frames
            property: "elapsed"
            from: root.frames.duration
            to: root.info.reverse ? 0 : root.frames.duration
            duration: root.info.reverse ? root.frames.duration : 0
        }
    }

    function startWhenShown() {
        if (started || !visible)
            return;
        started = true;
        player.start();
    }

    Component.onCompleted: startWhenShown()
    onVisibleChanged: startWhenShown()
}

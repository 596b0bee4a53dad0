import QtQuick

// Tells `ran` once, when the window that shows this item has put out its next frame: the
// page's first frame, not merely the next turn of the event loop.
Item {
    id: hook

    signal ran

    visible: false

    Connections {
        id: frames
        target: hook.Window.window
        function onFrameSwapped() {
            frames.enabled = false;
            hook.ran();
        }
    }
}

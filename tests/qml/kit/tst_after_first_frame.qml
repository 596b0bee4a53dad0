import QtQuick
import QtQuick.Window
import QtTest
import Tafelo.Kit

Item {
    id: root

    Window {
        id: hidden
        width: 200
        height: 100
        visible: false
    }

    Component {
        id: hookComponent
        AfterFirstFrame {
            property int runs: 0
            onRan: runs += 1
        }
    }

    TestCase {
        name: "AfterFirstFrame"
        when: windowShown

        // Turns of the event loop are no frame: a window that draws nothing tells nothing.
        function test_waitsForTheWindowsFrame() {
            const hook = createTemporaryObject(hookComponent, hidden.contentItem);
            wait(50);
            compare(hook.runs, 0);
            hidden.visible = true;
            tryCompare(hook, "runs", 1);
            hidden.color = "black";
            verify(waitForRendering(hidden.contentItem), "a second frame");
            compare(hook.runs, 1, "only the first frame");
            hidden.visible = false;
        }
    }
}

import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    // The test program's timer on a hand-moved clock, a context property qmllint cannot see.
    readonly property var testTimer: timerFixture // qmllint disable unqualified

    width: 200
    height: 100

    VantorTimer {
        id: timer
        initialTime: 3000
        controller: root.testTimer.controller
        getDisplayTime: milliseconds => Math.ceil(milliseconds / 1000) + " s"
    }

    SignalSpy {
        id: changes
        target: timer
        signalName: "changed"
    }

    SignalSpy {
        id: ends
        target: timer
        signalName: "ended"
    }

    TestCase {
        name: "VantorTimer"
        when: windowShown

        function test_countDownReportsTicksAndEndsOnce() {
            compare(timer.text, "3 s");
            changes.clear();
            root.testTimer.controller.onStartTimer();
            compare(changes.count, 1);
            compare(Array.from(changes.signalArguments[0]), [3000, "3 s", true]);

            root.testTimer.advance(1001);
            compare(timer.text, "2 s");
            compare(Array.from(changes.signalArguments[1]), [1999, "2 s", true]);
            root.testTimer.advance(1);
            compare(Array.from(changes.signalArguments[2]), [1998, "2 s", false]);

            root.testTimer.advance(5000);
            compare(timer.text, "0 s");
            compare(changes.signalArguments[changes.count - 1][0], 0);
            compare(ends.count, 1);
            root.testTimer.advance(1000);
            compare(ends.count, 1);
        }
    }
}

import QtQuick
import QtTest
import Tafelo.Kit

Item {
    width: 200
    height: 100

    VantorTimer {
        id: timer
        initialTime: 3000
        controller: timerFixture.controller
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
            timerFixture.controller.onStartTimer();
            compare(changes.count, 1);
            compare(Array.from(changes.signalArguments[0]), [3000, "3 s", true]);

            timerFixture.advance(1001);
            compare(timer.text, "2 s");
            compare(Array.from(changes.signalArguments[1]), [1999, "2 s", true]);
            timerFixture.advance(1);
            compare(Array.from(changes.signalArguments[2]), [1998, "2 s", false]);

            timerFixture.advance(5000);
            compare(timer.text, "0 s");
            compare(changes.signalArguments[changes.count - 1][0], 0);
            compare(ends.count, 1);
            timerFixture.advance(1000);
            compare(ends.count, 1);
        }
    }
}

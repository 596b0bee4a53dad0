import QtQuick
import QtTest
import Tafelo.Components

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 400
    height: 800

    Rectangle {
        id: lessons
        x: 20
        y: 100
        width: 360
        height: 200
    }
    Rectangle {
        id: dayTab
        x: 20
        y: 40
        width: 60
        height: 40
    }
    Rectangle {
        id: weekSwitch
        x: 20
        y: 320
        width: 360
        height: 48
    }

    Component {
        id: overlayComponent
        CoachMarkOverlay {}
    }

    TestCase {
        name: "CoachMarkOverlay"
        when: windowShown

        function init() {
            CoachMarkKeys.attach("listView99qsf1k1", lessons);
            CoachMarkKeys.attach("tabFgkp4fds", dayTab);
            CoachMarkKeys.attach("container5lltfbnx", weekSwitch);
        }

        function test_tapsMoveOnUntilTheTourIsFinished() {
            verify(root.testDriver.keyFound("listView99qsf1k1"));
            const tour = root.testDriver.newTour();
            const overlay = createTemporaryObject(overlayComponent, root, {controller: tour});
            tour.show();
            verify(overlay.visible);
            const card = findChild(overlay, "coachMarkCard");
            compare(card.title, "Lektion");
            // The cut-out keeps 10 around the target; the card lies 20 below it.
            compare(overlay.hole, Qt.rect(10, 90, 380, 220));
            tryCompare(card, "y", 90 + 220 + 20);
            mouseClick(overlay, 200, 700);
            compare(card.title, "Tagesansicht");
            mouseClick(overlay, 50, 60); // on the target
            compare(card.title, "Verschiedene Wochen");
            mouseClick(overlay, 200, 700);
            compare(root.testDriver.tourEnds, ["finished"]);
            verify(!overlay.visible);
        }

        function test_skipEndsTheTour() {
            const tour = root.testDriver.newTour();
            const overlay = createTemporaryObject(overlayComponent, root, {controller: tour});
            tour.show();
            const skip = findChild(overlay, "skipControl");
            compare(skip.text, "SKIP");
            mouseClick(skip);
            compare(root.testDriver.tourEnds, ["skipped"]);
            verify(!overlay.visible);
        }

        function test_missingTargetIsPassedOver() {
            CoachMarkKeys.detach("listView99qsf1k1", lessons);
            const tour = root.testDriver.newTour();
            const overlay = createTemporaryObject(overlayComponent, root, {controller: tour});
            tour.show();
            compare(root.testDriver.tourEnds, []);
            verify(overlay.visible);
            compare(findChild(overlay, "coachMarkCard").title, "Tagesansicht");
        }
    }
}

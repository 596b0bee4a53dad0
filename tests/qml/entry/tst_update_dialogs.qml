import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 400
    height: 800

    NavigationHost {
        id: host
        anchors.fill: parent
    }

    TestCase {
        name: "UpdateDialogs"
        when: windowShown

        function test_requiredDialogCannotBeClosed() {
            root.testDriver.showUpdateDialog("UpdateRequiredWidget");
            compare(root.testDriver.entries, 2);
            tryVerify(() => findChild(host, "UpdateRequiredWidget") !== null);
            const dialog = findChild(host, "UpdateRequiredWidget");
            mouseClick(root, 5, 5); // outside the card
            keyClick(Qt.Key_Escape);
            compare(root.testDriver.entries, 2);
            const update = findChild(dialog, "updateButton");
            mouseClick(update);
            mouseClick(update);
            const redirect = root.testDriver.backend + "/api/update/redirect?isAndroid=False";
            tryCompare(root.testDriver, "opened", [redirect, redirect]);
            compare(root.testDriver.entries, 2);
            root.testDriver.goHome();
        }

        function test_soonDialogClosesWithSchliessen() {
            root.testDriver.showUpdateDialog("UpdateSoonWidget");
            compare(root.testDriver.entries, 2);
            tryVerify(() => findChild(host, "closeButton") !== null);
            mouseClick(root, 5, 5); // a tap outside does not close it
            compare(root.testDriver.entries, 2);
            mouseClick(findChild(host, "closeButton"));
            tryCompare(root.testDriver, "entries", 1);
        }
    }
}

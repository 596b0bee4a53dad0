import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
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
            driver.showUpdateDialog("UpdateRequiredWidget");
            compare(driver.entries, 2);
            tryVerify(() => findChild(host, "UpdateRequiredWidget") !== null);
            const dialog = findChild(host, "UpdateRequiredWidget");
            mouseClick(root, 5, 5); // outside the card
            keyClick(Qt.Key_Escape);
            compare(driver.entries, 2);
            const update = findChild(dialog, "updateButton");
            mouseClick(update);
            mouseClick(update);
            const redirect = driver.backend + "/api/update/redirect?isAndroid=False";
            tryCompare(driver, "opened", [redirect, redirect]);
            compare(driver.entries, 2);
            driver.goHome();
        }

        function test_soonDialogClosesWithSchliessen() {
            driver.showUpdateDialog("UpdateSoonWidget");
            compare(driver.entries, 2);
            tryVerify(() => findChild(host, "closeButton") !== null);
            mouseClick(root, 5, 5); // a tap outside does not close it
            compare(driver.entries, 2);
            mouseClick(findChild(host, "closeButton"));
            tryCompare(driver, "entries", 1);
        }
    }
}

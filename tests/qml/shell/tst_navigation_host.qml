import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 800
    height: 600

    NavigationHost {
        id: host
        anchors.fill: parent
    }

    function findByName(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function visibleInWindow(item) {
        for (let it = item; it; it = it.parent)
            if (!it.visible)
                return false;
        return true;
    }

    TestCase {
        name: "NavigationHost"
        when: windowShown

        function test_1_signedInStartShowsTheShellOnHome() {
            tryVerify(() => root.findByName(root, "homePage") !== null);
            verify(root.findByName(root, "navBar") !== null);
        }

        function test_2_tabSwitchDisposesTheOldPage() {
            root.testDriver.clearLog();
            mouseClick(root.findByName(root, "tab_Noten"));
            tryVerify(() => root.testDriver.log.length === 2);
            compare(root.testDriver.log.slice().sort(), ["grades opened", "home closed"]);
            root.testDriver.clearLog();
            mouseClick(root.findByName(root, "tab_Noten"));
            wait(50);
            compare(root.testDriver.log, [], "the same page class stays open");
        }

        function test_3_dialogStaysBeneathAPushedPage() {
            root.testDriver.openDialog(Qt.resolvedUrl("TestDialog.qml"));
            let dialog = null;
            tryVerify(() => (dialog = root.findByName(root, "testDialog")) !== null);
            verify(root.visibleInWindow(dialog));

            root.testDriver.pushNamed("News");
            tryVerify(() => root.findByName(root, "newsPage") !== null);
            verify(!root.visibleInWindow(dialog), "a pushed page covers the dialog");
            verify(root.findByName(root, "testDialog") !== null, "the dialog stays in the stack");

            AppServices.router.pop();
            tryVerify(() => root.findByName(root, "newsPage") === null);
            verify(root.visibleInWindow(dialog));
        }

        function test_4_goRemovesDialogs() {
            verify(root.findByName(root, "testDialog") !== null);
            root.testDriver.goNamed("News");
            tryVerify(() => root.findByName(root, "testDialog") === null);
            tryVerify(() => root.findByName(root, "newsPage") !== null);
            compare(AppServices.router.canPop, false);
        }
    }
}

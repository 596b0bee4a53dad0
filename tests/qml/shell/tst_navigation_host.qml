import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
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
            tryVerify(() => findByName(root, "homePage") !== null);
            verify(findByName(root, "navBar") !== null);
        }

        function test_2_tabSwitchDisposesTheOldPage() {
            testDriver.clearLog();
            mouseClick(findByName(root, "tab_Noten"));
            tryVerify(() => testDriver.log.length === 2);
            compare(testDriver.log.slice().sort(), ["grades opened", "home closed"]);
            testDriver.clearLog();
            mouseClick(findByName(root, "tab_Noten"));
            wait(50);
            compare(testDriver.log, [], "the same page class stays open");
        }

        function test_3_dialogStaysBeneathAPushedPage() {
            testDriver.openDialog(Qt.resolvedUrl("TestDialog.qml"));
            let dialog = null;
            tryVerify(() => (dialog = findByName(root, "testDialog")) !== null);
            verify(visibleInWindow(dialog));

            testDriver.pushNamed("News");
            tryVerify(() => findByName(root, "newsPage") !== null);
            verify(!visibleInWindow(dialog), "a pushed page covers the dialog");
            verify(findByName(root, "testDialog") !== null, "the dialog stays in the stack");

            AppServices.router.pop();
            tryVerify(() => findByName(root, "newsPage") === null);
            verify(visibleInWindow(dialog));
        }

        function test_4_goRemovesDialogs() {
            verify(findByName(root, "testDialog") !== null);
            testDriver.goNamed("News");
            tryVerify(() => findByName(root, "testDialog") === null);
            tryVerify(() => findByName(root, "newsPage") !== null);
            compare(AppServices.router.canPop, false);
        }
    }
}

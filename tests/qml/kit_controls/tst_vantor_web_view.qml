import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    // The test program's recording launcher, a context property qmllint cannot see.
    readonly property var testLauncher: launcher // qmllint disable unqualified

    width: 320
    height: 600

    VantorWebView {
        id: card
        height: 500
        content: "https://chat.example.ch/?token=abc"
    }

    Finder {
        id: find
    }

    TestCase {
        name: "VantorWebView"
        when: windowShown

        function test_1_everyPressOpensTheAddress() {
            compare(card.width, 320);
            const button = find.byName(card, "openInBrowser");
            mouseClick(button);
            mouseClick(button);
            compare(root.testLauncher.opened, ["https://chat.example.ch/?token=abc", "https://chat.example.ch/?token=abc"]);
        }

        function test_2_anInvalidAddressOpensNothing() {
            card.content = "not an address";
            mouseClick(find.byName(card, "openInBrowser"));
            compare(root.testLauncher.opened.length, 2);
        }
    }
}

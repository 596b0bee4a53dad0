import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: host

    width: 400
    height: 300

    Component {
        id: pageComponent

        TafeloPage {
            property int backTaps: 0
            readonly property Item input: field

            anchors.fill: parent
            backAction: () => {
                backTaps += 1;
            }

            TextInput {
                id: field
                y: 100
                width: 200
                height: 30
            }
        }
    }

    TestCase {
        name: "TafeloPage"
        when: windowShown

        function test_noTitleNoTitleBar() {
            const page = createTemporaryObject(pageComponent, host);
            verify(!page.titleBar.visible);
        }

        function test_backArrowRunsTheBackAction() {
            const page = createTemporaryObject(pageComponent, host, { "title": "Details" });
            verify(page.titleBar.visible);
            mouseClick(page, 24, 28);
            tryCompare(page, "backTaps", 1);
        }

        function test_tapOutsideControlsTakesTheFocus() {
            const page = createTemporaryObject(pageComponent, host);
            page.input.forceActiveFocus();
            verify(page.input.activeFocus);
            mouseClick(page, 300, 250);
            verify(!page.input.activeFocus);
        }
    }
}

import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 600
    height: 400

    Component {
        id: dropdownComponent

        VantorDropDown {
            width: 300
            height: 50
            options: ["Bern", "Zürich", "Basel"]
            hintText: "Schule wählen"
        }
    }

    SignalSpy {
        id: reports
        signalName: "changed"
    }

    TestCase {
        name: "VantorDropDown"
        when: windowShown

        function make(options) {
            const properties = {controller: root.testDriver.choice};
            if (options !== undefined)
                properties.options = options;
            const dropdown = createTemporaryObject(dropdownComponent, root, properties);
            reports.clear();
            reports.target = dropdown;
            return dropdown;
        }

        function shownText(dropdown) {
            return findChild(dropdown, "shownText").text;
        }

        function test_noValueShowsTheHint() {
            root.testDriver.setChoice(undefined);
            const dropdown = make();
            verify(dropdown.showsHint);
            compare(shownText(dropdown), "Schule wählen");
        }

        function test_aValueThatIsNoOptionShowsTheHintAndStays() {
            root.testDriver.setChoice("Luzern");
            const dropdown = make();
            verify(dropdown.showsHint);
            compare(shownText(dropdown), "Schule wählen");
            compare(root.testDriver.choice.value, "Luzern");
            compare(reports.count, 0);
        }

        function test_changesByThePageAreReported() {
            root.testDriver.setChoice(undefined);
            const dropdown = make();
            root.testDriver.setChoice("Basel");
            compare(reports.count, 1);
            compare(reports.signalArguments[0][0], "Basel");
            compare(shownText(dropdown), "Basel");
            root.testDriver.setChoice("Basel");
            compare(reports.count, 1, "the same value is no change");
            root.testDriver.setChoice(undefined);
            compare(reports.count, 2);
            compare(reports.signalArguments[1][0], undefined);
            verify(dropdown.showsHint);
        }

        function test_aChoiceFromTheMenuGoesIntoTheController() {
            root.testDriver.setChoice("Bern");
            const dropdown = make();
            const box = findChild(dropdown, "box");
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const list = box.popup.contentItem;
            let entry = null;
            tryVerify(() => (entry = list.itemAtIndex(1)) !== null);
            mouseClick(entry);
            compare(root.testDriver.choice.value, "Zürich");
            compare(reports.count, 1);
            compare(reports.signalArguments[0][0], "Zürich");
            compare(shownText(dropdown), "Zürich");
        }

        // The menu lies in the window's overlay: its entries must still be drawn in the box's
        // text colour, not the controls' default on the dark panel.
        function test_menuEntriesShowTheBoxTextColour() {
            root.testDriver.setChoice("Bern");
            const dropdown = make();
            const box = findChild(dropdown, "box");
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const list = box.popup.contentItem;
            let entry = null;
            tryVerify(() => (entry = list.itemAtIndex(2)) !== null);
            const shown = findChild(dropdown, "shownText");
            verify(Qt.colorEqual(entry.contentItem.color, shown.color),
                   "entry " + entry.contentItem.color + ", box " + shown.color);
            compare(entry.contentItem.font.pixelSize, shown.font.pixelSize);
            box.popup.close();
            tryVerify(() => !box.popup.visible);
        }

        // Opened from the keyboard, the menu shows which entry the arrow keys have reached.
        function test_theEntryTheArrowKeysReachShows() {
            root.testDriver.setChoice("Bern");
            const dropdown = make();
            const box = findChild(dropdown, "box");
            box.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Space);
            tryVerify(() => box.popup.opened);
            keyClick(Qt.Key_Down);
            const list = box.popup.contentItem;
            let entry = null;
            tryVerify(() => (entry = list.itemAtIndex(1)) !== null);
            verify(entry.highlighted);
            verify(!list.itemAtIndex(0).highlighted);
            keyClick(Qt.Key_Return);
            compare(root.testDriver.choice.value, "Zürich");
        }

        function test_anEmptyListOpensNothing() {
            root.testDriver.setChoice(undefined);
            const dropdown = make([]);
            const box = findChild(dropdown, "box");
            verify(!box.enabled);
            mouseClick(box);
            verify(!box.popup.visible);
            compare(shownText(dropdown), "Schule wählen");
        }
    }
}

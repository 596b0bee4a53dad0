import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: dropdownComponent

        VantorDropDown {
            width: 300
            height: 50
            controller: driver.choice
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
            const dropdown = createTemporaryObject(dropdownComponent, root, options === undefined ? {} : {options: options});
            reports.clear();
            reports.target = dropdown;
            return dropdown;
        }

        function shownText(dropdown) {
            return findChild(dropdown, "shownText").text;
        }

        function test_noValueShowsTheHint() {
            driver.setChoice(undefined);
            const dropdown = make();
            verify(dropdown.showsHint);
            compare(shownText(dropdown), "Schule wählen");
        }

        function test_aValueThatIsNoOptionShowsTheHintAndStays() {
            driver.setChoice("Luzern");
            const dropdown = make();
            verify(dropdown.showsHint);
            compare(shownText(dropdown), "Schule wählen");
            compare(driver.choice.value, "Luzern");
            compare(reports.count, 0);
        }

        function test_changesByThePageAreReported() {
            driver.setChoice(undefined);
            const dropdown = make();
            driver.setChoice("Basel");
            compare(reports.count, 1);
            compare(reports.signalArguments[0][0], "Basel");
            compare(shownText(dropdown), "Basel");
            driver.setChoice("Basel");
            compare(reports.count, 1, "the same value is no change");
            driver.setChoice(undefined);
            compare(reports.count, 2);
            compare(reports.signalArguments[1][0], undefined);
            verify(dropdown.showsHint);
        }

        function test_aChoiceFromTheMenuGoesIntoTheController() {
            driver.setChoice("Bern");
            const dropdown = make();
            const box = findChild(dropdown, "box");
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const list = box.popup.contentItem;
            let entry = null;
            tryVerify(() => (entry = list.itemAtIndex(1)) !== null);
            mouseClick(entry);
            compare(driver.choice.value, "Zürich");
            compare(reports.count, 1);
            compare(reports.signalArguments[0][0], "Zürich");
            compare(shownText(dropdown), "Zürich");
        }

        // The menu lies in the window's overlay: its entries must still be drawn in the box's
        // text colour, not the controls' default on the dark panel.
        function test_menuEntriesShowTheBoxTextColour() {
            driver.setChoice("Bern");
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
            driver.setChoice("Bern");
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
            compare(driver.choice.value, "Zürich");
        }

        function test_anEmptyListOpensNothing() {
            driver.setChoice(undefined);
            const dropdown = make([]);
            const box = findChild(dropdown, "box");
            verify(!box.enabled);
            mouseClick(box);
            verify(!box.popup.visible);
            compare(shownText(dropdown), "Schule wählen");
        }
    }
}

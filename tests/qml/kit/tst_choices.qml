import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 600
    height: 600

    Component {
        id: radioComponent

        VantorRadioButton {
            options: ["SMS", "Email"]
        }
    }

    Component {
        id: chipsComponent

        VantorChoiceChips {
            width: 400
            options: ["Alle", "Schule", "Sport", "Schule"]
        }
    }

    SignalSpy {
        id: reports
        signalName: "changed"
    }

    function reported() {
        return reports.signalArguments.map(args => args[0]);
    }

    function itemsNamed(parent, prefix) {
        const found = [];
        for (let i = 0; i < parent.children.length; ++i)
            if (parent.children[i].objectName.startsWith(prefix))
                found.push(parent.children[i]);
        return found;
    }

    TestCase {
        name: "VantorRadioButton"
        when: windowShown

        function test_taps_data() {
            return [
                {tag: "row of the other option", start: "SMS", taps: [["Email", "row"]], value: "Email", reports: ["Email"]},
                {tag: "radio of the other option", start: "SMS", taps: [["Email", "radio"]], value: "Email", reports: ["Email"]},
                {tag: "label of the chosen option", start: "SMS", taps: [["SMS", "row"]], value: "SMS", reports: []},
                {tag: "radio of the chosen option", start: "SMS", taps: [["SMS", "radio"]], value: "SMS", reports: []},
                {tag: "back and forth", start: "SMS", taps: [["Email", "row"], ["SMS", "radio"]], value: "SMS", reports: ["Email", "SMS"]},
                {tag: "value that is no option", start: "Fax", taps: [["Email", "row"]], value: "Email", reports: ["Email"]}
            ];
        }
        function test_taps(data) {
            root.testDriver.setChoice(data.start);
            const radio = createTemporaryObject(radioComponent, root, {controller: root.testDriver.choice});
            reports.clear();
            reports.target = radio;
            for (const [label, where] of data.taps) {
                const row = findChild(radio, "option:" + label);
                mouseClick(where === "radio" ? findChild(row, "radio") : row, row.width - 4, row.height / 2);
            }
            compare(root.testDriver.choice.value, data.value);
            compare(root.reported(), data.reports);
            for (const row of root.itemsNamed(radio, "option:")) {
                compare(row.modelData.selected, row.modelData.label === data.value, row.objectName);
                compare(findChild(row, "radio").checked, row.modelData.label === data.value, row.objectName);
            }
        }

        function test_aValueThatIsNoOptionChoosesNothing() {
            root.testDriver.setChoice("Fax");
            const radio = createTemporaryObject(radioComponent, root, {controller: root.testDriver.choice});
            for (const row of root.itemsNamed(radio, "option:")) {
                verify(!row.modelData.selected);
                compare(row.shownStyle.font.pixelSize, VantorTheme.labelMedium.font.pixelSize);
                compare(row.shownStyle.color, VantorTheme.labelMedium.color);
            }
        }

        function test_anEmptyListOffersOnePlaceholder() {
            root.testDriver.setChoice(undefined);
            const radio = createTemporaryObject(radioComponent, root, {controller: root.testDriver.choice, options: []});
            const rows = root.itemsNamed(radio, "option:");
            compare(rows.length, 1);
            mouseClick(rows[0]);
            compare(root.testDriver.choice.value, "[Option]");
        }
    }

    TestCase {
        name: "VantorChoiceChips"
        when: windowShown

        function test_taps_data() {
            return [
                {tag: "first tap selects one", start: undefined, taps: ["Sport"], value: ["Sport"], reports: [["Sport"]]},
                {tag: "tap on the selected chip keeps it", start: ["Sport"], taps: ["Sport"], value: ["Sport"], reports: [["Sport"]]},
                {tag: "second chip replaces the first", start: ["Alle"], taps: ["Sport"], value: ["Sport"], reports: [["Sport"]]},
                {tag: "several taps", start: undefined, taps: ["Alle", "Alle", "Schule"], value: ["Schule"], reports: [["Alle"], ["Alle"], ["Schule"]]},
                {tag: "unknown label selects nothing", start: ["Kultur"], taps: [], value: ["Kultur"], reports: []},
                {tag: "unknown label, then a tap", start: ["Kultur"], taps: ["Alle"], value: ["Alle"], reports: [["Alle"]]}
            ];
        }
        function test_taps(data) {
            root.testDriver.setChips(data.start);
            const chips = createTemporaryObject(chipsComponent, root, {controller: root.testDriver.chips});
            reports.clear();
            reports.target = chips;
            for (const label of data.taps)
                mouseClick(findChild(chips, "chip:" + label));
            compare(root.testDriver.chipsValue(), data.value);
            compare(root.reported(), data.reports);
            for (const chip of root.itemsNamed(chips, "chip:"))
                compare(chip.modelData.selected, data.value.includes(chip.modelData.label), chip.objectName);
        }

        function test_chipsWithTheSameLabelGoTogether() {
            root.testDriver.setChips(undefined);
            const chips = createTemporaryObject(chipsComponent, root, {controller: root.testDriver.chips});
            const twins = root.itemsNamed(chips, "chip:Schule");
            compare(twins.length, 2);
            mouseClick(twins[1]);
            verify(twins[0].modelData.selected && twins[1].modelData.selected);
            compare(twins[0].shownStyle, chips.selectedChipStyle);
            mouseClick(findChild(chips, "chip:Alle"));
            verify(!twins[0].modelData.selected && !twins[1].modelData.selected);
        }

        function test_anEmptyListShowsNothing() {
            const chips = createTemporaryObject(chipsComponent, root, {controller: root.testDriver.chips, options: []});
            compare(root.itemsNamed(chips, "chip:").length, 0);
        }
    }
}

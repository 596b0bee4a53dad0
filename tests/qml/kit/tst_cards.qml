import QtQuick
import QtTest
import Tafelo.Components

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

    width: 500
    height: 800

    Component {
        id: absences
        EmptyAbsencesWidget {
            width: 300
        }
    }

    Component {
        id: timetable
        EmptyTimetableWidget {
            width: 120
        }
    }

    Component {
        id: noPermission
        NoPermissionComponentWidget {
            width: 400
        }
    }

    Component {
        id: noPermissionTimetable
        NoPermissionComponentTimetableWidget {
            width: 400
        }
    }

    // The texts an item shows, in the order of the item tree.
    function shownTexts(item) {
        let texts = [];
        if (item.visible === false)
            return texts;
        if (item.text !== undefined && item.font !== undefined && item.textFormat === Text.PlainText)
            texts.push(item.text);
        for (let i = 0; i < item.children.length; ++i)
            texts = texts.concat(shownTexts(item.children[i]));
        return texts;
    }

    function findButton(item) {
        if (item.tapAction !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findButton(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "Cards"
        when: windowShown

        function init() {
            root.testDriver.reset();
        }

        function test_emptyAbsences_data() {
            return [
                {tag: "late arrivals", text: "Verspätungen", shown: "Verspätungen"},
                {tag: "empty text", text: "", shown: "Absenzen"}
            ];
        }
        function test_emptyAbsences(data) {
            const card = createTemporaryObject(absences, root, {text: data.text});
            compare(root.shownTexts(card), ["Keine  ", data.shown, " gefunden", "Toll, weiter so!"]);
            compare(card.height, 200);
        }

        function test_narrowCardKeepsItsHeightAndMargins() {
            const card = createTemporaryObject(timetable, root);
            compare(card.height, 240);
            compare(root.shownTexts(card), ["Keine Lektionen Heute!", "Schaue später nochmals vorbei!"]);
        }

        function test_backLogsAndGoesHome() {
            const card = createTemporaryObject(noPermission, root, {model: root.testDriver.noPermission});
            compare(root.shownTexts(card), ["Zugriff verweigert", "Du darfst nicht auf diese Seite zugreifen", "Zurück"]);
            mouseClick(root.findButton(card));
            compare(root.testDriver.events, ["NO_PERMISSION_COMPONENT_ZURCK_BTN_ON_TAP", "Button_navigate_to"]);
            compare(root.testDriver.location, "/homePage?isLoaded=false");
        }

        function test_cafeteriaLogsAndShowsTheMenu() {
            const card = createTemporaryObject(noPermissionTimetable, root, {model: root.testDriver.noPermissionTimetable});
            const button = root.findButton(card);
            compare(button.text, "Mensa");
            mouseClick(button);
            verify(!button.busy);
            compare(root.testDriver.events, ["NO_PERMISSION_COMPONENT_TIMETABLE_MENSA_", "Button_navigate_to"]);
            compare(root.testDriver.location, "/mensaMenu2");
        }
    }
}

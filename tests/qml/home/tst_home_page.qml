import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
    width: 478
    height: 800

    NavigationHost {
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

    function findAll(item, test, found) {
        if (test(item))
            found.push(item);
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], test, found);
        return found;
    }

    function shown(item) {
        for (let it = item; it; it = it.parent)
            if (!it.visible)
                return false;
        return true;
    }

    // The overlay of a tour that exists, over the whole window; null without one.
    function tourOverlay() {
        const overlays = findAll(root.Window.contentItem, item => item.objectName === "walkthroughOverlay", []);
        return overlays.length > 0 ? overlays[0] : null;
    }

    function startsWithAny(list, prefix) {
        return list.some(location => location.startsWith(prefix));
    }

    function pad(n) {
        return (n < 10 ? "0" : "") + n;
    }

    TestCase {
        name: "HomePage"
        when: windowShown

        function init() {
            tryVerify(() => findByName(root, "homeHeader") !== null, 5000);
            // The first load has stored the sample week.
            tryVerify(() => findByName(root, "dateButton").text.indexOf(".") > 0, 5000);
        }

        function test_0_noTourPastFirstStart() {
            verify(driver.notFirstStart);
            compare(tourOverlay(), null);
        }

        function test_1_layoutByWindowWidth() {
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
            tryVerify(() => shown(findByName(root, "dayTabs")));
            verify(!shown(findByName(root, "weekTable")));

            root.width = 479;
            tryVerify(() => root.Window.width === 479);
            tryVerify(() => shown(findByName(root, "weekTable")));
            verify(!shown(findByName(root, "dayTabs")));
            verify(shown(findByName(root, "homeHeader")));
            root.width = 478;
        }

        function test_2_twoLessonSlotShowsTwoHalfCards() {
            const dual = findAll(root, item => item.slotItem !== undefined && item.slotItem.dual === true, []);
            verify(dual.length > 0, "the sample week has a split slot");
            const halves = findAll(dual[0], item => item.objectName === "dualLessonCard", []);
            compare(halves.length, 2);
            verify(halves[0].look.title !== halves[1].look.title);
        }

        function test_3_dateSheetDoneLoadsThatDate() {
            mouseClick(findByName(root, "dateButton"));
            let next = null;
            tryVerify(() => (next = findByName(root, "calendarNext")) !== null);
            mouseClick(next);
            const calendar = findByName(root, "calendar");
            const focused = calendar.calendarModel.focusedDay;
            const day = new Date(focused.getFullYear(), focused.getMonth(), 15);
            let cell = null;
            tryVerify(() => (cell = findAll(findByName(root, "calendarGrid"), item => item.dayNumber === 15, [])[0]) !== undefined);
            tryVerify(() => cell.y > 0); // laid out
            mouseClick(cell);
            mouseClick(findByName(root, "doneButton"));
            tryVerify(() => findByName(root, "doneButton") === null);

            // Not this week: the label shows the Monday of the picked day's week.
            const monday = new Date(day.getFullYear(), day.getMonth(), day.getDate() - (day.getDay() + 6) % 7);
            if (day.getDay() === 0 || day.getDay() === 6)
                monday.setDate(monday.getDate() + 7);
            const expected = pad(monday.getDate()) + "." + pad(monday.getMonth() + 1) + "." + monday.getFullYear();
            tryCompare(findByName(root, "dateButton"), "text", expected, 5000);
        }

        function test_4_tourSkipSetsFlagAndRunsFullLoad() {
            driver.notFirstStart = false;
            driver.openHome();
            let overlay = null;
            tryVerify(() => (overlay = tourOverlay()) !== null && overlay.visible, 5000);
            compare(overlay.controller.title, "Lektion");
            compare(overlay.controller.targetItem.objectName, "dayList1");
            compare(findByName(overlay, "coachMarkCard").title, "Lektion");

            mouseClick(findByName(overlay, "skipControl"));
            verify(driver.notFirstStart);
            verify(startsWithAny(driver.locations, "/fullfetchPage"));
            verify(!startsWithAny(driver.locations, "/grades"));
            // The full load ends on a fresh home page, past the first start: no tour.
            tryVerify(() => driver.locations.length > 0 && driver.locations[driver.locations.length - 1].startsWith("/homePage"), 10000);
            tryVerify(() => tourOverlay() === null, 5000);
        }

        function test_5_tourFinishOpensGradesAndLeavesFlagUnset() {
            driver.notFirstStart = false;
            driver.openHome();
            let overlay = null;
            tryVerify(() => (overlay = tourOverlay()) !== null && overlay.visible, 5000);
            const tour = overlay.controller;
            compare(tour.title, "Lektion");
            mouseClick(overlay, overlay.width / 2, 40);
            compare(tour.title, "Tagesansicht");
            compare(tour.targetItem.text, "Mo");
            mouseClick(overlay, overlay.width / 2, 40);
            compare(tour.title, "Verschiedene Wochen");
            compare(tour.targetItem.objectName, "homeHeader");
            mouseClick(overlay, overlay.width / 2, overlay.height / 2);

            verify(startsWithAny(driver.locations, "/grades"));
            verify(!startsWithAny(driver.locations, "/fullfetchPage"));
            verify(!driver.notFirstStart);
            tryVerify(() => tourOverlay() === null, 5000);

            driver.notFirstStart = true;
            driver.openHome();
        }
    }
}

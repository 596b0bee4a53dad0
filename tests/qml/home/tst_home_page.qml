import QtQuick
import QtTest
import Tafelo.Shell

Item {
    id: root
    // The test program's driver, a context property qmllint cannot see.
    readonly property var testDriver: driver // qmllint disable unqualified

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
        if (!item)
            return false;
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
            tryVerify(() => root.findByName(root, "homeHeader") !== null, 5000);
            // The first load has stored the sample week.
            tryVerify(() => root.findByName(root, "dateButton").text.indexOf(".") > 0, 5000);
        }

        function test_0_noTourPastFirstStart() {
            verify(root.testDriver.notFirstStart);
            compare(root.tourOverlay(), null);
        }

        function test_1_layoutByWindowWidth() {
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
            tryVerify(() => root.shown(root.findByName(root, "dayTabs")));
            verify(!root.shown(root.findByName(root, "weekTable")));

            root.width = 479;
            tryVerify(() => root.Window.width === 479);
            tryVerify(() => root.shown(root.findByName(root, "weekTable")));
            verify(!root.shown(root.findByName(root, "dayTabs")));
            verify(root.shown(root.findByName(root, "homeHeader")));
            root.width = 478;
        }

        function test_2_twoLessonSlotShowsTwoHalfCards() {
            const dual = root.findAll(root, item => item.objectName === "lessonSlot" && item.dual === true, []);
            verify(dual.length > 0, "the sample week has a split slot");
            const halves = root.findAll(dual[0], item => item.objectName === "dualLessonCard", []);
            compare(halves.length, 2);
            verify(halves[0].look.title !== halves[1].look.title);
        }

        function test_3_dateSheetDoneLoadsThatDate() {
            mouseClick(root.findByName(root, "dateButton"));
            let next = null;
            tryVerify(() => (next = root.findByName(root, "calendarNext")) !== null);
            mouseClick(next);
            const calendar = root.findByName(root, "calendar");
            const focused = calendar.calendarModel.focusedDay;
            const day = new Date(focused.getFullYear(), focused.getMonth(), 15);
            let cell = null;
            tryVerify(() => (cell = root.findAll(root.findByName(root, "calendarGrid"), item => item.dayNumber === 15, [])[0]) !== undefined);
            tryVerify(() => cell.y > 0); // laid out
            mouseClick(cell);
            mouseClick(root.findByName(root, "doneButton"));
            tryVerify(() => root.findByName(root, "doneButton") === null);

            // Not this week: the label shows the Monday of the picked day's week.
            const monday = new Date(day.getFullYear(), day.getMonth(), day.getDate() - (day.getDay() + 6) % 7);
            if (day.getDay() === 0 || day.getDay() === 6)
                monday.setDate(monday.getDate() + 7);
            const expected = root.pad(monday.getDate()) + "." + root.pad(monday.getMonth() + 1) + "." + monday.getFullYear();
            tryCompare(root.findByName(root, "dateButton"), "text", expected, 5000);
        }

        function test_4_tourSkipSetsFlagAndRunsFullLoad() {
            root.testDriver.notFirstStart = false;
            root.testDriver.initialDay = 1; // Tuesday's lessons on screen
            root.testDriver.openHome();
            let overlay = null;
            tryVerify(() => (overlay = root.tourOverlay()) !== null && overlay.visible, 5000);
            compare(overlay.controller.title, "Lektion");
            compare(overlay.controller.targetItem.objectName, "dayList1");
            compare(root.findByName(overlay, "coachMarkCard").title, "Lektion");

            mouseClick(root.findByName(overlay, "skipControl"));
            verify(root.testDriver.notFirstStart);
            verify(root.startsWithAny(root.testDriver.locations, "/fullfetchPage"));
            verify(!root.startsWithAny(root.testDriver.locations, "/grades"));
            // The full load ends on a fresh home page, past the first start: no tour.
            tryVerify(() => root.testDriver.locations.length > 0 && root.testDriver.locations[root.testDriver.locations.length - 1].startsWith("/homePage"), 10000);
            tryVerify(() => root.tourOverlay() === null, 5000);
        }

        function test_5_tourFinishOpensGradesAndLeavesFlagUnset() {
            root.testDriver.notFirstStart = false;
            root.testDriver.initialDay = 1;
            root.testDriver.openHome();
            let overlay = null;
            tryVerify(() => (overlay = root.tourOverlay()) !== null && overlay.visible, 5000);
            const tour = overlay.controller;
            compare(tour.title, "Lektion");
            mouseClick(overlay, overlay.width / 2, 40);
            compare(tour.title, "Tagesansicht");
            compare(tour.targetItem.text, "Mo");
            mouseClick(overlay, overlay.width / 2, 40);
            compare(tour.title, "Verschiedene Wochen");
            compare(tour.targetItem.objectName, "homeHeader");
            mouseClick(overlay, overlay.width / 2, overlay.height / 2);

            verify(root.startsWithAny(root.testDriver.locations, "/grades"));
            verify(!root.startsWithAny(root.testDriver.locations, "/fullfetchPage"));
            verify(!root.testDriver.notFirstStart);
            tryVerify(() => root.tourOverlay() === null, 5000);

            root.testDriver.notFirstStart = true;
            root.testDriver.openHome();
        }

        // Targets that are not on screen are passed over: the tour waits on the first one that is.
        function test_6_tourPassesOverTargetsNotOnScreen_data() {
            return [
                { tag: "wide: no day view", width: 1280, day: 1, titles: ["Verschiedene Wochen"] },
                { tag: "narrow, Monday shown: Tuesday's list is off screen", width: 478, day: 0,
                  titles: ["Tagesansicht", "Verschiedene Wochen"] },
            ];
        }
        function test_6_tourPassesOverTargetsNotOnScreen(data) {
            root.width = data.width;
            tryVerify(() => root.Window.width === data.width);
            root.testDriver.notFirstStart = false;
            root.testDriver.initialDay = data.day;
            root.testDriver.openHome();
            let overlay = null;
            tryVerify(() => (overlay = root.tourOverlay()) !== null && overlay.visible, 5000);
            const tour = overlay.controller;
            for (const title of data.titles) {
                compare(tour.title, title);
                verify(!root.startsWithAny(root.testDriver.locations, "/grades"), "nothing opens while a card shows");
                verify(root.shown(tour.targetItem));
                mouseClick(overlay, overlay.width / 2, overlay.height - 60);
            }
            // After the last card shown: finished as usual.
            verify(root.startsWithAny(root.testDriver.locations, "/grades"));
            verify(!root.testDriver.notFirstStart);
            tryVerify(() => root.tourOverlay() === null, 5000);

            root.testDriver.notFirstStart = true;
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
            root.testDriver.openHome();
        }

        // What a scaled-to-fit part really covers on screen.
        function extent(box) {
            const item = box.child || box;
            const topLeft = item.mapToItem(root, 0, 0);
            const bottomRight = item.mapToItem(root, Math.max(item.width, item.implicitWidth), item.height);
            return { left: topLeft.x, right: bottomRight.x };
        }

        // Between 479 and about 560 the cells are narrow: every part shrinks into its own room.
        function test_6a_weekTableCellsKeepTheirPartsApart_data() {
            return [ { tag: "479", width: 479 }, { tag: "520", width: 520 }, { tag: "1280", width: 1280 } ];
        }
        function test_6a_weekTableCellsKeepTheirPartsApart(data) {
            root.width = data.width;
            tryVerify(() => root.Window.width === data.width);
            const table = root.findByName(root, "weekTable");
            tryVerify(() => root.shown(table));
            const heading = root.findByName(table, "headingRow");
            verify(Qt.colorEqual(heading.color, "#1A1F24"), "heading row " + heading.color);
            const isCard = item => item.objectName === "tableCell" && item.visible && item.width > 0;
            tryVerify(() => root.findAll(table, isCard, []).length > 0);
            waitForRendering(table);
            const cards = root.findAll(table, isCard, []);
            let lunch = 0;
            for (const card of cards) {
                const left = card.mapToItem(root, 0, 0).x;
                const right = card.mapToItem(root, card.width, 0).x;
                const parts = root.findAll(card, item => ["cellTitle", "cellTimes", "cellRoom", "cellTeacher"].indexOf(item.objectName) >= 0
                                      && root.shown(item), []);
                const byName = {};
                for (const part of parts) {
                    byName[part.objectName] = extent(part);
                    verify(byName[part.objectName].left >= left - 0.5 && byName[part.objectName].right <= right + 0.5,
                           part.objectName + " of '" + card.parent.look.title + "' leaves its cell");
                }
                if (byName.cellTimes)
                    verify(byName.cellTitle.right <= byName.cellTimes.left + 0.5, "title runs into the times of '" + card.parent.look.title + "'");
                if (byName.cellRoom && byName.cellTeacher)
                    verify(byName.cellRoom.right <= byName.cellTeacher.left + 0.5, "room runs into the teacher of '" + card.parent.look.title + "'");
                if (card.parent.look.lunchTitleRow)
                    ++lunch;
            }
            verify(lunch > 0, "the sample week has a lunch break");
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
        }

        // A slot without a lesson leaves its cell empty and builds no card to hide.
        function test_6e_emptySlotsBuildNoCard() {
            root.width = 1280;
            tryVerify(() => root.Window.width === 1280);
            const table = root.findByName(root, "weekTable");
            tryVerify(() => root.shown(table));
            const isSlot = item => item.column !== undefined && item.look !== undefined;
            tryVerify(() => root.findAll(table, isSlot, []).length > 0);
            const empty = root.findAll(table, item => isSlot(item) && !item.look.shown, []);
            verify(empty.length > 0, "the sample week has empty slots");
            for (const slot of empty)
                compare(root.findAll(slot, item => item.objectName === "tableCell", []).length, 0);
            verify(root.findAll(table, item => isSlot(item) && item.look.shown, []).every(
                       slot => root.findAll(slot, item => item.objectName === "tableCell", []).length === 1));
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
        }

        // The lesson dialog's card grows from -3 through 0 to 1: it is drawn at every step.
        function test_6d_lessonDialogDrawsEveryStepOfItsGrowth() {
            const onScreen = item => { const x = item.mapToItem(root, item.width / 2, 0).x; return x > 0 && x < root.width; };
            const lessons = root.findAll(root, item => item.objectName === "fullLessonCard" && root.shown(item) && onScreen(item), []);
            verify(lessons.length > 0);
            mouseClick(lessons[0]);
            let card = null;
            tryVerify(() => (card = root.findByName(root, "lessonInfoCard")) !== null);
            // Every 5 ms of the grow from -3 through 0 to 1, drawn as the window draws it.
            for (let elapsed = 0; elapsed <= card.frames.duration; elapsed += 5) {
                card.frames.elapsed = elapsed;
                waitForRendering(root);
            }
            mouseClick(root, 2, 2);
            tryVerify(() => root.findByName(root, "lessonInfoCard") === null);
        }

        // The half cards of a split slot, side by side in a narrow window.
        function test_6b_halfCardsKeepRoomAndTeacherApart() {
            root.width = 400;
            tryVerify(() => root.Window.width === 400);
            root.testDriver.initialDay = 1;
            root.testDriver.openHome();
            let halves = [];
            tryVerify(() => (halves = root.findAll(root, item => item.objectName === "dualLessonCard" && root.shown(item), [])).length > 0, 5000);
            waitForRendering(halves[0]);
            for (const half of halves) {
                const left = half.mapToItem(root, 0, 0).x;
                const right = half.mapToItem(root, half.width, 0).x;
                const room = root.findByName(half, "halfRoom");
                const teacher = root.findByName(half, "halfTeacher");
                if (!root.shown(teacher))
                    continue;
                verify(extent(teacher).right <= right + 0.5 && extent(teacher).left >= left - 0.5);
                if (root.shown(room))
                    verify(extent(room).right <= extent(teacher).left + 0.5, "room runs into the teacher");
            }
            root.width = 478;
            tryVerify(() => root.Window.width === 478);
        }

        function test_6c_dayTabBarLook() {
            const mo = root.findAll(root.findByName(root, "dayTabs"), item => item.objectName === "tab_Mo", [])[0];
            const bar = root.findAll(root.findByName(root, "dayTabs"), item => item.tabButton !== undefined, [])[0];
            compare([bar.leftPadding, bar.topPadding, bar.rightPadding, bar.bottomPadding], [15, 7.5, 15, 2]);
            compare(mo.labelFont.family, "Roboto");
            compare(mo.labelFont.pixelSize, 16);
            compare(mo.borderColor.a, 0);
        }

        function test_7_ratingDialogStaysUntilHierBleiben() {
            const before = root.testDriver.storedState;
            const entries = root.testDriver.entries;
            root.testDriver.showRating();
            let dialog = null;
            tryVerify(() => (dialog = root.findByName(root, "RatingComponentWidget")) !== null);
            compare(root.testDriver.entries, entries + 1);
            const rate = root.findByName(dialog, "rateButton");
            mouseClick(rate);
            mouseClick(rate);
            compare(root.testDriver.opened.length, 2);
            verify(/^http:\/\/127\.0\.0\.1:\d+\/api\/rate\?isAndroid=False$/.test(root.testDriver.opened[0]), root.testDriver.opened[0]);
            compare(root.testDriver.opened[1], root.testDriver.opened[0]);
            mouseClick(dialog, dialog.width / 2, 30); // on the card, off its controls
            compare(root.testDriver.entries, entries + 1);
            verify(root.testDriver.events.indexOf("RATING_COMPONENT_BEWERTEN_BTN_ON_TAP") >= 0);

            mouseClick(root.findByName(dialog, "stayText"));
            tryCompare(root.testDriver, "entries", entries);
            verify(root.testDriver.events.indexOf("RATING_COMPONENT_Text_34ioqppq_ON_TAP") >= 0);
            verify(root.testDriver.events.indexOf("Text_close_dialog_drawer_etc") >= 0);
            compare(root.testDriver.storedState, before);
        }

        function test_8_homePageUsesUpThePromptWhenTheDialogShows() {
            root.testDriver.reviewed = false;
            root.testDriver.drawRatingNext();
            root.testDriver.openHome();
            let dialog = null;
            tryVerify(() => (dialog = root.findByName(root, "RatingComponentWidget")) !== null, 5000);
            verify(root.testDriver.reviewed);
            mouseClick(root.findByName(dialog, "stayText"));
            tryVerify(() => root.findByName(root, "RatingComponentWidget") === null);
            verify(root.testDriver.reviewed);
        }

        function test_9_emptyWeekShowsTheEmptyCardInsteadOfTheTable() {
            root.width = 800;
            tryVerify(() => root.Window.width === 800);
            root.testDriver.storeEmptyWeek();
            tryVerify(() => root.shown(root.findByName(root, "emptyWeek")));
            verify(!root.shown(root.findByName(root, "weekTable")));
            root.width = 478;
        }
    }
}

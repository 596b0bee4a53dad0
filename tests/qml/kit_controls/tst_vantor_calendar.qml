import QtQuick
import QtTest
import Tafelo.Kit

Item {
    id: root
    width: 400
    height: 500

    VantorCalendar {
        id: calendar
        width: 350
        initialDate: new Date(2026, 11, 14, 15, 30)
    }

    SignalSpy {
        id: reports
        target: calendar
        signalName: "change"
    }

    Finder {
        id: find
    }

    TestCase {
        name: "VantorCalendar"
        when: windowShown

        function title() {
            return find.byName(calendar, "calendarTitle").text;
        }

        function test_1_reportsTheInitialDayOnceAfterItsFirstFrame() {
            tryCompare(reports, "count", 1);
            const [start, end] = reports.signalArguments[0];
            compare([start.getFullYear(), start.getMonth(), start.getDate(), start.getHours(), start.getMinutes()],
                    [2026, 11, 14, 0, 0]);
            compare([end.getDate(), end.getHours(), end.getMinutes(), end.getSeconds()], [14, 23, 59, 0]);
            compare(title(), "December 2026");
            calendar.width = 360;
            waitForRendering(calendar);
            compare(reports.count, 1);
        }

        function test_2_monthButtonsReportNothing() {
            mouseClick(find.byName(calendar, "calendarNext"));
            compare(title(), "January 2027");
            mouseClick(find.byName(calendar, "calendarPrevious"));
            mouseClick(find.byName(calendar, "calendarPrevious"));
            compare(title(), "November 2026");
            mouseClick(find.byName(calendar, "calendarNext"));
            compare(title(), "December 2026");
            compare(reports.count, 1);
        }

        function test_3_aTappedDayIsReportedOnce() {
            const thirdOfDecember = find.byName(calendar, "calendarDay_4"); // the grid starts on 29 November
            mouseClick(thirdOfDecember);
            compare(reports.count, 2);
            compare(reports.signalArguments[1][0].getDate(), 3);
            mouseClick(thirdOfDecember);
            compare(reports.count, 2);
        }

        // The date sheet's panel is 300 wide: even a wide title keeps its month and year whole
        // and stays clear of the header's buttons.
        function test_5_theTitleFitsANarrowSheet() {
            calendar.width = 268;
            calendar.titleFont = Qt.font({family: "Roboto", pixelSize: 20});
            waitForRendering(calendar);
            const text = find.byName(calendar, "calendarTitle");
            compare(text.text, "December 2026");
            verify(!text.truncated);
            const titleEnd = text.mapToItem(calendar, text.width, 0).x;
            const today = find.byName(calendar, "calendarToday");
            verify(titleEnd <= today.mapToItem(calendar, 0, 0).x, "title ends at " + titleEnd);
            const next = find.byName(calendar, "calendarNext");
            verify(next.mapToItem(calendar, next.width, 0).x <= calendar.width, "the header runs past the calendar");
            calendar.width = 350;
        }

        function test_4_aSwipeMovesTheMonthOnly() {
            const grid = find.byName(calendar, "calendarGrid");
            mouseDrag(grid, grid.width - 20, 60, -200, 0);
            tryCompare(find.byName(calendar, "calendarTitle"), "text", "January 2027");
            mouseDrag(grid, 20, 60, 200, 0);
            tryCompare(find.byName(calendar, "calendarTitle"), "text", "December 2026");
            compare(reports.count, 2);
            compare(calendar.calendarModel.selectedDay.getDate(), 3);
        }
    }
}

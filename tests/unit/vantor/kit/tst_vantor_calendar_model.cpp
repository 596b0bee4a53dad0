/*
 * Checks VantorCalendarModel: a month grid of whole weeks starting on Sunday, an English title, a
 * `change` report of a chosen day, and the looks of each cell. Each Fixture fixes the model's
 * clock and initial date to one moment, so "today" does not depend on when the test runs. The
 * model tester checks model consistency throughout, and a spy records each `change` as a start and
 * end moment. Tests call reportInitialDay before tapping because the first report comes only from
 * that call. After that, taps on new days report, while month buttons and today only move the
 * view.
 */
#include "vantor_calendar_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds a local-time moment, midnight by default, so that start-of-day values compare exactly.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// The calendar as a page opens it, "now" fixed to the given moment.
struct Fixture {
    explicit Fixture(const QDateTime &now) {
        // The lambda keeps its own copy of `now`, so every read of the clock gives the same
        // moment. The initial date then picks the month shown.
        calendar.setClock([now] { return now; });
        calendar.setInitialDate(now);
    }
    // Searches the shown grid linearly and gives -1 for a date outside it.
    int cellOf(QDate date) const {
        for (int cell = 0; cell < calendar.rowCount(); ++cell)
            if (calendar.dateAt(cell) == date)
                return cell;
        return -1;
    }
    QVariant look(QDate date, int role) const { return calendar.index(cellOf(date)).data(role); }

    VantorCalendarModel calendar;
    QAbstractItemModelTester tester{&calendar, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // The first argument of each report is the start of the chosen day and the second is its end.
    QSignalSpy reports{&calendar, &VantorCalendarModel::change};
};

} // namespace

class TestVantorCalendarModel : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a starting moment and a month step, then the expected title, week count and
    // first and last cells. For example, stepping back from January 2025 shows December 2024. It
    // begins on Sunday 1 December and ends on Tuesday the 31st, so the grid is padded to Saturday
    // 4 January: 31 + 4 = 35 cells, or 5 weeks.
    void monthGrid_data() {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("step"); // -1 previous month, +1 next month, 0 none
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<QDate>("lastCell");

        QTest::newRow("January back to December")
            << at(2025, 1, 15, 9) << -1 << u"December 2024"_s << 5 << QDate(2024, 12, 1) << QDate(2025, 1, 4);
        QTest::newRow("December on to January")
            << at(2024, 12, 10) << 1 << u"January 2025"_s << 5 << QDate(2024, 12, 29) << QDate(2025, 2, 1);
        QTest::newRow("four weeks: February from a Sunday")
            << at(2026, 2, 10) << 0 << u"February 2026"_s << 4 << QDate(2026, 2, 1) << QDate(2026, 2, 28);
        QTest::newRow("five weeks") << at(2026, 12, 14) << 0 << u"December 2026"_s << 5 << QDate(2026, 11, 29)
                                    << QDate(2027, 1, 2);
        // August 2026 begins on a Saturday, so 6 July days + 31 + 5 September days = 42 cells, or
        // six weeks.
        QTest::newRow("six weeks: 31 days from a Saturday")
            << at(2026, 7, 20) << 1 << u"August 2026"_s << 6 << QDate(2026, 7, 26) << QDate(2026, 9, 5);
    }
    void monthGrid() {
        QFETCH(QDateTime, start);
        QFETCH(int, step);
        Fixture f(start);
        // Sends and clears the initial report, so only what the month step causes is counted.
        f.calendar.reportInitialDay();
        f.reports.clear();

        if (step < 0)
            f.calendar.showPreviousMonth();
        if (step > 0)
            f.calendar.showNextMonth();

        QTEST(f.calendar.title(), "title");
        QTEST(f.calendar.weekCount(), "weeks");
        QCOMPARE(f.calendar.rowCount(), f.calendar.weekCount() * 7);
        QTEST(f.calendar.dateAt(0), "firstCell");
        QTEST(f.calendar.dateAt(f.calendar.rowCount() - 1), "lastCell");
        QCOMPARE(f.calendar.dateAt(0).dayOfWeek(), Qt::Sunday);
        QCOMPARE(f.reports.count(), 0); // a month change reports nothing
        // The selection stays on the starting day with its time part dropped, whatever month is
        // shown.
        QCOMPARE(f.calendar.selectedDay(), startOfDayOf(start));
    }

    void titleIgnoresTheSystemLocale() {
        // Under a German default locale, the title must still come out in English. The C locale is
        // restored afterwards for the later tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
        Fixture f(at(2026, 12, 14));
        QCOMPARE(f.calendar.title(), u"December 2026"_s);
        QLocale::setDefault(QLocale::c());
    }

    void theInitialDayIsReportedOnceAsAWholeDay() {
        Fixture f(at(2026, 12, 14, 15, 30));
        // Building the model and setting the date report nothing by themselves.
        QCOMPARE(f.reports.count(), 0); // nothing before the first frame
        f.calendar.reportInitialDay();
        f.calendar.reportInitialDay();
        f.calendar.setInitialDate(at(2027, 3, 1)); // read only at the start
        QCOMPARE(f.reports.count(), 1);
        // The first call to reportInitialDay reports once, and the second call and the new initial
        // date add nothing. The report spans from 00:00 to 23:59 of the day, not from the 15:30
        // start.
        QCOMPARE(f.reports.at(0).at(0).toDateTime(), at(2026, 12, 14));
        QCOMPARE(f.reports.at(0).at(1).toDateTime(), at(2026, 12, 14, 23, 59));
        QCOMPARE(f.calendar.selectedDay(), at(2026, 12, 14));
        QCOMPARE(f.calendar.title(), u"December 2026"_s);
    }

    void tapsReportNewlyChosenDaysOnly() {
        Fixture f(at(2026, 12, 14, 8));
        f.calendar.reportInitialDay();
        f.reports.clear();

        // Tapping the day that is already selected reports nothing.
        f.calendar.tapCell(f.cellOf(QDate(2026, 12, 14)));
        QCOMPARE(f.reports.count(), 0);

        f.calendar.tapCell(f.cellOf(QDate(2026, 12, 3)));
        QCOMPARE(f.reports.count(), 1);
        const QDateTime end = f.reports.at(0).at(1).toDateTime();
        QCOMPARE(f.reports.at(0).at(0).toDateTime(), at(2026, 12, 3));
        QCOMPARE(end, at(2026, 12, 3, 23, 59));
        // The end is 23:59:00, so a moment 30 seconds later lies outside the reported day.
        QVERIFY(at(2026, 12, 3, 23, 59, 30) > end);
        QCOMPARE(f.calendar.title(), u"December 2026"_s);

        // A day of the next month that fills the last week: chosen, and its month is shown.
        f.calendar.tapCell(f.cellOf(QDate(2027, 1, 2)));
        // 2 January 2027 fills the last week of December's grid. Tapping it reports the day and
        // switches the view to January.
        QCOMPARE(f.reports.count(), 2);
        QCOMPARE(f.calendar.title(), u"January 2027"_s);
        QCOMPARE(f.calendar.selectedDay(), at(2027, 1, 2));
    }

    void monthButtonsAndTodayKeepTheSelection() {
        Fixture f(at(2026, 12, 14, 8));
        f.calendar.reportInitialDay();
        f.calendar.tapCell(f.cellOf(QDate(2026, 12, 20)));
        f.reports.clear();

        f.calendar.showNextMonth();
        f.calendar.showNextMonth();
        QCOMPARE(f.calendar.title(), u"February 2027"_s);
        // Two steps on from December show February, and the focus moves to the first of the month
        // shown.
        QCOMPARE(f.calendar.focusedDay(), at(2027, 2, 1));
        f.calendar.showPreviousMonth();
        f.calendar.showToday();
        QCOMPARE(f.calendar.title(), u"December 2026"_s);
        // showToday goes back to today's month, but the selection stays on the tapped day and
        // nothing is reported.
        QCOMPARE(f.calendar.selectedDay(), at(2026, 12, 20));
        QCOMPARE(f.reports.count(), 0);
    }

    void todayAndSelectionLooks() {
        Fixture f(at(2026, 12, 14, 8));
        // The colour property sets the chosen day's circle. Today's circle uses the same colour
        // with an alpha of 0x99.
        f.calendar.setProperty("color", QColor(0xCE, 0x03, 0x5F));
        f.calendar.reportInitialDay();
        f.calendar.tapCell(f.cellOf(QDate(2026, 12, 3)));

        const QColor today =
            f.look(QDate(2026, 12, 14), VantorCalendarModel::CircleColorRole).value<QColor>();
        const QColor chosen =
            f.look(QDate(2026, 12, 3), VantorCalendarModel::CircleColorRole).value<QColor>();
        QCOMPARE(chosen, QColor(0xCE, 0x03, 0x5F));
        QCOMPARE(today, QColor(0xCE, 0x03, 0x5F, 0x99));
        for (QDate day : {QDate(2026, 12, 14), QDate(2026, 12, 3)}) {
            QCOMPARE(f.look(day, VantorCalendarModel::TextColorRole).value<QColor>(),
                     QColor(0xFA, 0xFA, 0xFA));
            QCOMPARE(f.look(day, VantorCalendarModel::TextFontRole).value<QFont>().pixelSize(), 16);
        }
        // A day that is neither today nor chosen has a fully transparent circle. A day from the
        // previous month shown in the grid gets a different text colour.
        QCOMPARE(f.look(QDate(2026, 12, 4), VantorCalendarModel::CircleColorRole).value<QColor>().alpha(), 0);
        QCOMPARE(f.look(QDate(2026, 11, 30), VantorCalendarModel::TextColorRole).value<QColor>(),
                 QColor(0x9E, 0x9E, 0x9E));
    }

    void daysBeforeTheFirstDayCannotBeChosen() {
        Fixture f(at(1970, 1, 10));
        f.calendar.reportInitialDay();
        f.reports.clear();
        // The grid for January 1970 opens on Sunday 28 December 1969.
        QCOMPARE(f.calendar.dateAt(0), QDate(1969, 12, 28));
        f.calendar.tapCell(0);
        // A tap on a day before 1 January 1970 reports nothing, and that day gets its own text
        // colour. 1 January itself can be chosen.
        QCOMPARE(f.reports.count(), 0);
        QCOMPARE(f.look(QDate(1969, 12, 28), VantorCalendarModel::TextColorRole).value<QColor>(),
                 QColor(0xBF, 0xBF, 0xBF));
        f.calendar.tapCell(f.cellOf(QDate(1970, 1, 1)));
        QCOMPARE(f.reports.count(), 1);
    }

private:
    // Cuts a moment down to local midnight of its day, matching how the model's selection is
    // compared.
    static QDateTime startOfDayOf(const QDateTime &dateTime) {
        return at(dateTime.date().year(), dateTime.date().month(), dateTime.date().day());
    }
};

QTEST_MAIN(TestVantorCalendarModel)
#include "tst_vantor_calendar_model.moc"

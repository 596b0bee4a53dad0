/*
 * Prepares a week timetable for display: flat day lists of lessons are grouped into time slots,
 * and each lesson is marked as current or not from its date and time. Marking and the check for a
 * needed re-marking both use visitLessons. It walks Monday to Friday in order and gives each
 * lesson its parsed start, its end and the previous lesson's end. Together, markedLessons and
 * markingChanges tell a caller whether a new marking at a given time would differ from the stored
 * one.
 */
#include "custom_code/functions/timetable_functions.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

// Every lesson of the week each time the marking runs: printed unless switched off
// (QT_LOGGING_RULES="tafelo.lessons.debug=false").
Q_LOGGING_CATEGORY(lcLessons, "tafelo.lessons")

namespace {

// Only these keys are read; modifyTimetable drops any other day key, and the other functions
// ignore them.
constexpr std::array<const char *, 5> weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

bool joinsSlotAbove(const Json &lesson) {
    if (!lesson.is_object())
        return false;
    const auto flag = lesson.find("isSameTimeAsAbove");
    return flag != lesson.end() && flag->is_boolean() && flag->get<bool>();
}

Json slotsOf(Json &lessons) {
    Json timeSlots = Json::array();
    if (!lessons.is_array())
        return timeSlots;
    for (Json &item : lessons) {
        // A lesson flagged isSameTimeAsAbove joins the slot before it, an item that is already a
        // list becomes its own slot, and any other item opens a one-lesson slot; for example [A,
        // B(same), C] gives [[A, B], [C]].
        if (!timeSlots.empty() && joinsSlotAbove(item)) {
            // Lessons are moved out of the input list, which is why modifyTimetable takes its
            // timetable by value.
            timeSlots.back().push_back(std::move(item));
        } else if (item.is_array()) {
            timeSlots.push_back(std::move(item));
        } else {
            timeSlots.push_back(Json::array());
            timeSlots.back().push_back(std::move(item));
        }
    }
    return timeSlots;
}

QString textAt(const Json &lesson, const char *key) {
    const auto found = lesson.find(key);
    return found != lesson.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        // Any non-digit turns the whole field into -1, which QDate and QTime then reject.
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// A local date-time written "yyyy-MM-dd HH:mm" (seconds optional), or none.
std::optional<QDateTime> localDateTime(QStringView text) {
    const bool withSeconds = text.size() == 19;
    // Only the exact 16- or 19-character shapes pass; an hour written with a single digit gives 15
    // characters and fails.
    if ((text.size() != 16 && !withSeconds) || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || (withSeconds && text[16] != u':'))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), withSeconds ? digitsAt(text, 17, 2) : 0);
    // year is checked on its own because QDate accepts negative years.
    if (year < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime dateTime(date, time);
    if (!dateTime.isValid())
        return std::nullopt;
    return dateTime;
}

// The start and end texts of a lesson ("lessonDate" is day-month-year; the date-time texts are
// year first).
std::pair<QString, QString> dateTimeTexts(const Json &lesson) {
    // Reversing the parts turns "dd-MM-yyyy" into "yyyy-MM-dd" to match localDateTime; a missing
    // lessonDate gives a text that fails to parse.
    QStringList dateParts = textAt(lesson, "lessonDate").split(u'-');
    std::reverse(dateParts.begin(), dateParts.end());
    const QString date = dateParts.join(u'-');
    return {date + u' ' + textAt(lesson, "lessonStart"), date + u' ' + textAt(lesson, "lessonEnd")};
}

// Calls visit(lesson, span) for every lesson of a grouped or flat timetable, day by day in order,
// the span carrying the end of the lesson before it on its day.
template <typename Week, typename Visit> void visitLessons(Week &timetable, Visit visit) {
    if (!timetable.is_object())
        return;
    for (const char *day : weekdays) {
        const auto items = timetable.find(day);
        if (items == timetable.end() || !items->is_array())
            continue;
        // Reset for each day, so the first lesson of a day has no previousEnd and no break window.
        bool hasPrevious = false;
        std::optional<QDateTime> previousEnd;
        const auto one = [&](auto &lesson) {
            const auto [startText, endText] = dateTimeTexts(lesson);
            LessonSpan span{localDateTime(startText), localDateTime(endText),
                            hasPrevious ? previousEnd : std::nullopt};
            visit(lesson, startText, endText, span);
            hasPrevious = true;
            // previousEnd takes the end even when it failed to parse, so a lesson after such a
            // lesson also gets no break window.
            previousEnd = span.end;
        };
        // Items may be single lessons (flat) or slot lists (grouped), and both are visited in
        // order, so one walk serves both forms; other items are skipped.
        for (auto &item : *items) {
            if (item.is_object()) {
                one(item);
                continue;
            }
            if (!item.is_array())
                continue;
            for (auto &lesson : item)
                if (lesson.is_object())
                    one(lesson);
        }
    }
}

} // namespace

Json modifyTimetable(Json timetable) {
    Json grouped = Json::object();
    if (!timetable.is_object())
        return grouped;
    for (const char *day : weekdays) {
        const auto lessons = timetable.find(day);
        // An absent or null day is left out of the result; a present day that is not a list
        // becomes an empty list, because slotsOf returns no slots for it.
        if (lessons != timetable.end() && !lessons->is_null())
            grouped[day] = slotsOf(*lessons);
    }
    return grouped;
}

bool isTimetableGrouped(const Json &timetable) {
    if (!timetable.is_object())
        return false;
    for (const char *day : weekdays) {
        const auto items = timetable.find(day);
        // Any day whose first item is a list makes the whole timetable count as grouped, and no
        // further days are checked.
        if (items != timetable.end() && items->is_array() && !items->empty() && items->front().is_array())
            return true;
    }
    return false;
}

bool isTimetableWeek(const Json &timetable) {
    if (!timetable.is_object())
        return false;
    for (const char *day : weekdays) {
        const auto items = timetable.find(day);
        // Absent and null days are allowed, and any other non-list day rejects the week; an empty
        // object therefore counts as a week.
        if (items != timetable.end() && !items->is_null() && !items->is_array())
            return false;
    }
    return true;
}

Json groupTimetableIfFlat(Json timetable) {
    // A timetable that is not an object is not grouped, so it goes to modifyTimetable, which
    // returns an empty object for it.
    if (isTimetableGrouped(timetable))
        return timetable;
    return modifyTimetable(std::move(timetable));
}

bool isCurrentAt(const LessonSpan &span, const QDateTime &now) {
    // Bounds are exclusive. With the previous lesson ending at 09:30 and this lesson running 09:45
    // to 10:30, it is current at 09:40 through the break rule, but at exactly 09:45 neither rule
    // holds.
    if (span.start && span.end && now > *span.start && now < *span.end)
        return true;
    // The break before this lesson.
    return span.previousEnd && span.start && now > *span.previousEnd && now < *span.start;
}

Json &setCurrentLesson(Json &timetable, const NowProvider &now) {
    visitLessons(timetable,
                 [&](Json &lesson, const QString &startText, const QString &endText, const LessonSpan &span) {
                     // The texts are written back so that markedLessons can later tell whether the
                     // stored flag was computed for the lesson's present date and times.
                     lesson["lessonDatetimeStart"] = startText.toStdString();
                     lesson["lessonDatetimeEnd"] = endText.toStdString();
                     qCDebug(lcLessons).noquote() << writeJsonText(lesson);
                     // now() is called once per lesson, so lessons in one run may be checked
                     // against slightly different times.
                     lesson["isCurrentLesson"] = isCurrentAt(span, now());
                 });
    return timetable;
}

QList<MarkedLesson> markedLessons(const Json &timetable) {
    QList<MarkedLesson> lessons;
    visitLessons(timetable, [&](const Json &lesson, const QString &startText, const QString &endText,
                                const LessonSpan &span) {
        const auto flag = lesson.find("isCurrentLesson");
        // A flag counts only while the stored date-time texts still match the lesson's present
        // ones. Otherwise current is empty, and an empty optional never equals a bool, so
        // markingChanges reports a change.
        const bool marked = flag != lesson.end() && flag->is_boolean() &&
                            textAt(lesson, "lessonDatetimeStart") == startText &&
                            textAt(lesson, "lessonDatetimeEnd") == endText;
        lessons.append({span, marked ? std::optional<bool>(flag->get<bool>()) : std::nullopt});
    });
    return lessons;
}

bool markingChanges(const QList<MarkedLesson> &lessons, const QDateTime &now) {
    return std::any_of(lessons.begin(), lessons.end(), [&](const MarkedLesson &lesson) {
        return lesson.current != isCurrentAt(lesson.span, now);
    });
}

qint64 getListLength(const Json &value) {
    // Counts the entries of an object as well as those of a list; any other value gives 0.
    return value.is_array() || value.is_object() ? qint64(value.size()) : 0;
}

bool isTimeEarly(const Json &value) {
    // Finds "07:50" anywhere in the value's text form, not only at its start.
    return jsonTextForm(value).contains(u"07:50"_s);
}

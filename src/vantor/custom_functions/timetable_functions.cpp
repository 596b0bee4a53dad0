/*
 * Reshapes and annotates timetable JSON. modifyTimetable walks the five weekdays and turns each
 * day's list into a list of slots with slotsOf, moving the lessons out of its own copy.
 * setCurrentLesson walks grouped or flat days with one LessonMarker, which writes joined date-time
 * texts into each lesson and flags the one running now, or the one after the break now under way.
 * startDay resets the marker per day, so a break is never counted across two days.
 */
#include "vantor/custom_functions/timetable_functions.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Only these keys are read; any other key, weekend days included, is skipped.
constexpr std::array<const char *, 5> weekdays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

bool joinsSlotAbove(const Json &lesson) {
    if (!lesson.is_object())
        return false;
    const auto flag = lesson.find("isSameTimeAsAbove");
    // Only a JSON true counts; the text "true" or the number 1 do not join a slot.
    return flag != lesson.end() && flag->is_boolean() && flag->get<bool>();
}

Json slotsOf(Json &lessons) {
    Json timeSlots = Json::array();
    if (!lessons.is_array())
        return timeSlots;
    for (Json &item : lessons) {
        // A joining lesson first in its day has no slot above and opens its own. Example: [A, B
        // with isSameTimeAsAbove true, C] gives [[A, B], [C]].
        if (!timeSlots.empty() && joinsSlotAbove(item)) {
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

// Returns -1 at the first non-digit; callers have checked the text's length, so the indices stay
// inside it.
int digitsAt(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// A local date-time written "yyyy-MM-dd HH:mm" (seconds optional), or none.
std::optional<QDateTime> localDateTime(QStringView text) {
    // 16 characters without seconds, 19 with them; any other length or separator gives none.
    const bool withSeconds = text.size() == 19;
    if ((text.size() != 16 && !withSeconds) || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || (withSeconds && text[16] != u':'))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    // A -1 from digitsAt makes the date or time invalid; the year is checked on its own because
    // QDate accepts negative years.
    const QDate date(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), withSeconds ? digitsAt(text, 17, 2) : 0);
    if (year < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime dateTime(date, time);
    if (!dateTime.isValid())
        return std::nullopt;
    return dateTime;
}

class LessonMarker {
public:
    explicit LessonMarker(const NowProvider &now)
        : m_now(now) {}

    void startDay() { m_hasPrevious = false; }

    void mark(Json &lesson) {
        // "lessonDate" is day-month-year; the date-time texts are year first.
        QStringList dateParts = textAt(lesson, "lessonDate").split(u'-');
        std::reverse(dateParts.begin(), dateParts.end());
        const QString date = dateParts.join(u'-');
        const QString startText = date + u' ' + textAt(lesson, "lessonStart");
        const QString endText = date + u' ' + textAt(lesson, "lessonEnd");
        lesson["lessonDatetimeStart"] = startText.toStdString();
        lesson["lessonDatetimeEnd"] = endText.toStdString();
        qDebug().noquote() << writeJsonText(lesson);

        const std::optional<QDateTime> start = localDateTime(startText);
        const std::optional<QDateTime> end = localDateTime(endText);
        bool current = false;
        if (start && end) {
            const QDateTime now = m_now();
            // Strict comparisons: at the exact start or end minute the lesson is not current.
            current = now > *start && now < *end;
        }
        // Example: the previous lesson ends 09:30, this one starts 09:45; at 09:40 this one is
        // current.
        if (!current && m_hasPrevious && m_previousEnd && start) {
            // The break before this lesson.
            const QDateTime now = m_now();
            current = now > *m_previousEnd && now < *start;
        }
        lesson["isCurrentLesson"] = current;
        m_hasPrevious = true;
        // An unparseable end is stored as none, which turns off the break check for the next
        // lesson.
        m_previousEnd = end;
    }

private:
    // Held by reference, so the marker must not outlive the caller's provider; setCurrentLesson
    // keeps it local.
    const NowProvider &m_now;
    bool m_hasPrevious = false;
    std::optional<QDateTime> m_previousEnd;
};

} // namespace

Json modifyTimetable(Json timetable) {
    Json grouped = Json::object();
    if (!timetable.is_object())
        return grouped;
    for (const char *day : weekdays) {
        const auto lessons = timetable.find(day);
        // A day of another kind than a list becomes an empty list, since slotsOf returns one.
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
        // The first non-empty day decides: its first item being a list means grouped.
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
        // An absent or null day passes; any day that holds something other than a list fails the
        // whole value.
        if (items != timetable.end() && !items->is_null() && !items->is_array())
            return false;
    }
    return true;
}

Json groupTimetableIfFlat(Json timetable) {
    // A grouped week passes through whole; a flat one is rebuilt, which drops non-weekday keys and
    // null days.
    if (isTimetableGrouped(timetable))
        return timetable;
    return modifyTimetable(std::move(timetable));
}

Json &setCurrentLesson(Json &timetable, const NowProvider &now) {
    if (!timetable.is_object())
        return timetable;
    LessonMarker marker(now);
    for (const char *day : weekdays) {
        const auto items = timetable.find(day);
        if (items == timetable.end() || !items->is_array())
            continue;
        marker.startDay();
        for (Json &item : *items) {
            if (item.is_object()) {
                marker.mark(item);
                continue;
            }
            if (!item.is_array())
                continue;
            for (Json &lesson : item)
                if (lesson.is_object())
                    marker.mark(lesson);
        }
    }
    return timetable;
}

qint64 getListLength(const Json &value) {
    // A scalar or null counts as 0.
    return value.is_array() || value.is_object() ? qint64(value.size()) : 0;
}

bool isTimeEarly(const Json &value) {
    return jsonTextForm(value).contains(u"07:50"_s);
}

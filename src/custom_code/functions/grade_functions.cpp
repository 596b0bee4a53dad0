/*
 * Helpers for the grades pages that work on JSON course data. They compute the grade needed for a
 * target average, sort course lists, count and find entries, and compare or pair two courses.
 * Absent and null entries are treated alike through entry() and fieldText(). Number texts are
 * parsed with readDecimal and readWholeNumber, and a failed parse gives a fallback value, not an
 * error.
 */
#include "custom_code/functions/grade_functions.h"

#include "custom_code/functions/field_text.h"
#include "vantor/number_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Sort key for a course without a readable average; when sorting lowest first, it comes before any
// average above -5.0.
constexpr double missingAverage = -5.0;

// An object's entry, or none when the value is not an object or the entry is absent or null.
const Json *entry(const Json &object, const char *key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

double averageKey(const Json &course) {
    const Json *info = entry(course, "info");
    if (!info || !info->is_object())
        return missingAverage;
    // The average is read from its text form, so readDecimal parses both a JSON number and a
    // numeric string.
    const std::optional<double> average = readDecimal(fieldText(*info, "average"));
    // NaN would break the ordering; it counts as no average.
    return average && !std::isnan(*average) ? *average : missingAverage;
}

template <typename Key, typename Less>
void stableSortByKey(Json &list, const std::vector<Key> &keys, Less less) {
    // Sorts indices rather than items, so each key stays paired with its item. stable_sort keeps
    // equal keys in input order, and the items are then moved into a new array in that order,
    // replacing list.
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
    Json sorted = Json::array();
    for (const size_t index : order)
        sorted.push_back(std::move(list.at(index)));
    list = std::move(sorted);
}

// Objects and lists are equal only when they are the same value; numbers by value (2 == 2.0).
bool sameValue(const Json *a, const Json *b) {
    if (!a || !b)
        return !a && !b;
    // Compared by address: two separate objects or arrays with the same content are unequal.
    if (a->is_structured() || b->is_structured())
        return a == b;
    return *a == *b;
}

} // namespace

QString gradeCalulator(const QString &desiredAverage, const QString &nextWeight, double average,
                       double weightAverage, double averageCounter) {
    const std::optional<double> desired = readDecimal(desiredAverage);
    const std::optional<double> weight = readDecimal(nextWeight);
    if (!desired || !weight || *weight == 0.0)
        return u"--"_s;
    // Example: desired 5, weight 1, average 4.5, weightAverage 1, averageCounter 4 gives
    // weightSoFar 4, then (5*5 - 4.5*1*4) / 1 = 7, returned as "7.00".
    const double weightSoFar = weightAverage * averageCounter;
    const double grade =
        (*desired * (weightSoFar + *weight) - average * weightAverage * averageCounter) / *weight;
    // Catches NaN and infinity, including those coming from non-finite arguments.
    if (!std::isfinite(grade))
        return u"--"_s;
    return QString::number(grade, 'f', 2);
}

Json &sortListByStringOrNumber(Json &courses, bool direction, bool byAverage) {
    if (!courses.is_array())
        return courses;
    if (byAverage) {
        std::vector<double> keys;
        keys.reserve(courses.size());
        for (const Json &course : courses)
            keys.push_back(averageKey(course));
        // true sorts ascending: keys 4.5, -5 and 5.2 give -5, 4.5, 5.2.
        stableSortByKey(courses, keys, [direction](double a, double b) { return direction ? a < b : b < a; });
    } else {
        std::vector<QString> keys;
        keys.reserve(courses.size());
        for (const Json &course : courses)
            keys.push_back(fieldText(course, "courseName"));
        // QString orders by UTF-16 code units, case-sensitively.
        stableSortByKey(courses, keys, [direction](const QString &a, const QString &b) {
            // Here true means descending, the opposite of the average branch: "B", "a" and "C"
            // give "a", "C", "B", because lowercase code units are larger.
            return direction ? b < a : a < b;
        });
    }
    return courses;
}

qint64 countIntegerAverages(const Json &courses) {
    if (!courses.is_array())
        return 0;
    return std::count_if(courses.begin(), courses.end(), [](const Json &course) {
        const Json *info = entry(course, "info");
        const Json *average = info ? entry(*info, "average") : nullptr;
        // Only a JSON number counts; an average given as the text "4.5" does not.
        return average && average->is_number();
    });
}

std::optional<Json> returnCurrentSemester(const Json &semesters) {
    if (!semesters.is_array())
        return std::nullopt;
    for (const Json &semester : semesters) {
        const Json *info = entry(semester, "info");
        const Json *isCurrent = info ? entry(*info, "isCurrent") : nullptr;
        // Only a JSON boolean true counts; the string "true" does not.
        if (isCurrent && isCurrent->is_boolean() && isCurrent->get<bool>())
            return semester;
    }
    return std::nullopt;
}

Json createFullYearDict(const Json &firstCourse, const Json &courseCounts, const QString &weight,
                        const Json &secondCourse) {
    // The second id is stored as a number (0 when unreadable) while the first stays text, so the
    // record holds the two ids in different forms.
    const std::optional<qint64> secondId = readWholeNumber(fieldText(secondCourse, "courseId"));
    const std::optional<double> weightValue = readDecimal(weight);
    // JSON has no NaN or infinity; such a text counts as no number.
    const double combinedWeight = weightValue && std::isfinite(*weightValue) ? *weightValue : 0.0;
    Json dict = Json::object();
    dict["course1"] = fieldText(firstCourse, "courseId").toStdString();
    dict["course2"] = secondId.value_or(0);
    dict["combinedWeight"] = combinedWeight;
    // courseCounts is copied in as given, without checks.
    dict["combinedCourseCounts"] = courseCounts;
    return dict;
}

QList<bool> findDifferentFields(const Json &firstCourse, const Json &secondCourse) {
    return {sameValue(entry(firstCourse, "weight"), entry(secondCourse, "weight")),
            sameValue(entry(firstCourse, "courseCounts"), entry(secondCourse, "courseCounts"))};
}

/*
 * Serves the school API's timetable and grade routes from the shared state. Reads build their
 * answers from the stored semesters; writes check the body first, then find the semester, course
 * or exam and change it in m_state in place. Bad input answers 400, an unknown id 404, and a
 * full-year pairing with unsettled courses 409 with the mismatching pairs.
 */
#include "school_api.h"

#include "grade_book.h"
#include "timetable_sample.h"

using namespace Qt::StringLiterals;

namespace {

// A missing key or the text "null" gives the fallback; any other value must be a whole number,
// else none, which the caller turns into 400.
std::optional<qint64> queryNumber(const DevRequest &request, const QString &key, qint64 fallback) {
    if (!request.query.hasQueryItem(key) || request.query.queryItemValue(key) == u"null"_s)
        return fallback;
    bool ok = false;
    const qint64 value = request.query.queryItemValue(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Reads a text member as a decimal, e.g. "0.5"; no text, or text that is no number, gives none.
std::optional<double> decimalIn(const Json &body, const char *key) {
    const std::optional<QString> text = textIn(body, key);
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0.0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The day an exam write picked, sent month first as the program shows it ("12/10/2026"), in the
// ISO form the sample exams keep ("2026-12-10"). No day picked (a missing date or the text null)
// gives none; a text that names no day is unreadable.
struct PickedDay {
    bool readable = true;
    std::optional<std::string> iso;
};

// The one-digit form also reads "3/5/2026" as 2026-03-05.
PickedDay pickedDay(const Json &body) {
    const std::optional<QString> sent = textIn(body, "date");
    if (!sent || *sent == u"null"_s)
        return {};
    const QDate day = QDate::fromString(*sent, u"M/d/yyyy"_s);
    if (!day.isValid())
        return {false, std::nullopt};
    return {true, day.toString(Qt::ISODate).toStdString()};
}

} // namespace

DevReply SchoolApi::timetable(const DevRequest &request, const Json &, Session) {
    const std::optional<qint64> forward = queryNumber(request, u"forward"_s, 0);
    const std::optional<qint64> backward = queryNumber(request, u"backward"_s, 0);
    const std::optional<qint64> timestamp = queryNumber(request, u"timestamp"_s, 1);
    if (!forward || !backward || !timestamp)
        return message(400, "Ungültige Woche");
    // With timestamp 1, also the default, the week counts from today: forward 2 and backward 1
    // give a day 7 days ahead.
    const QDateTime now = m_clock();
    // A timestamp other than 1 names a day, in microseconds since the epoch.
    const QDate day = *timestamp == 1 ? now.date().addDays(7 * (*forward - *backward))
                                      : QDateTime::fromMSecsSinceEpoch(*timestamp / 1000).date();
    // schoolWeekMonday moves a weekend day to the coming Monday, so a Saturday request shows the
    // next week.
    return {200, timetableAnswer(schoolWeekMonday(day), now)};
}

DevReply SchoolApi::grades(const DevRequest &, const Json &, Session) {
    return {200, gradesAnswer(m_state.semesters)};
}

DevReply SchoolApi::semesters(const DevRequest &, const Json &, Session) {
    return {200, semesterListAnswer(m_state.semesters)};
}

DevReply SchoolApi::editSemester(const DevRequest &, const Json &body, Session) {
    const std::optional<bool> isFullYear = flagIn(body, "isFullYear");
    const std::optional<QString> first = textIn(body, "semester1");
    const std::optional<QString> type = textIn(body, "type");
    const Json weights = body.value("courseWeights", Json::array());
    if (!isFullYear || !first || !type || !weights.is_array())
        return message(400, "Ungültige Semesterangaben");
    Json *semester = findSemester(m_state.semesters, first->toStdString());
    if (!semester)
        return message(404, "Semester nicht gefunden");
    // Switching the full year off only clears this semester's own link.
    if (!*isFullYear) {
        (*semester)["fullYear"] = nullptr;
        return {200, Json::object()};
    }
    const std::optional<QString> second = textIn(body, "semester2");
    Json *partner = second ? findSemester(m_state.semesters, second->toStdString()) : nullptr;
    if (!partner || partner == semester)
        return message(400, "Partnersemester fehlt");
    // Every course pair with an equal name but another weight or counting must be settled in
    // courseWeights, else 409 lists the pairs.
    const Json pairs = mismatches(*semester, *partner);
    if (!settles(pairs, weights))
        return {409, Json{{"mismatches", pairs}}};
    // A "compatibility" request stops after the check and stores nothing; otherwise the link is
    // stored on the first semester only, named by fullYearName or the first semester's name.
    if (*type == u"compatibility"_s)
        return {200, Json::object()};
    (*semester)["fullYear"] = Json{{"name", textIn(body, "fullYearName").value_or(*first).toStdString()},
                                   {"partner", partner->at("name")}};
    return {200, Json::object()};
}

// The name needs non-space text and the weight a decimal of at least 0; courseShort and
// courseCounts change only when sent.
DevReply SchoolApi::editCourse(const DevRequest &, const Json &body, Session) {
    const std::optional<qint64> courseId = numberIn(body, "courseId");
    const std::optional<QString> name = textIn(body, "courseName");
    const std::optional<double> weight = decimalIn(body, "weight");
    if (!courseId || !name || name->trimmed().isEmpty() || !weight || *weight < 0.0)
        return message(400, "Ungültige Kursangaben");
    Json *course = findCourse(m_state.semesters, *courseId);
    if (!course)
        return message(404, "Kurs nicht gefunden");
    (*course)["courseName"] = name->toStdString();
    (*course)["weight"] = *weight;
    if (const std::optional<QString> shortName = textIn(body, "courseShort"))
        (*course)["courseShort"] = shortName->toStdString();
    if (const std::optional<bool> counts = flagIn(body, "courseCounts"))
        (*course)["courseCounts"] = *counts;
    return {200, Json::object()};
}

DevReply SchoolApi::addExam(const DevRequest &, const Json &body, Session) {
    const std::optional<qint64> courseId = numberIn(body, "courseId");
    const std::optional<QString> title = textIn(body, "title");
    Json *course = courseId ? findCourse(m_state.semesters, *courseId) : nullptr;
    // The course is looked up first, but a bad body still answers 400 before an unknown course
    // answers 404.
    if (!title || !textIn(body, "value") || !textIn(body, "weight"))
        return message(400, "Ungültige Prüfung");
    if (!course)
        return message(404, "Kurs nicht gefunden");
    // Without a picked day the exam gets today's date; an unreadable day rejects the write before
    // an id is taken.
    const PickedDay day = pickedDay(body);
    if (!day.readable)
        return message(400, "Ungültiges Datum");
    // Ids come from the counter the sample exams were numbered from, so new ids follow them and
    // are not reused after a delete.
    const qint64 id = m_state.nextExamId++;
    // "isStroked" carries the "counts" switch: the stored flag has the opposite sense.
    Json exam{{"id", id},
              {"title", title->toStdString()},
              {"date", day.iso.value_or(m_clock().date().toString(Qt::ISODate).toStdString())},
              {"gradeWeight", body.at("weight")},
              {"value", body.at("value")},
              {"isGradeStroked", !flagIn(body, "isStroked").value_or(true)},
              {"notes", textIn(body, "notes").value_or(QString()).toStdString()}};
    // Value and weight are stored as sent, which the grade answers read back through number().
    course->at("grades").push_back(exam);
    return {201, Json{{"id", id}}};
}

// Replaces every member an edit carries; a missing isStroked makes the exam count again and
// missing notes empties them, but the date changes only when a day was picked.
DevReply SchoolApi::editExam(const DevRequest &, const Json &body, Session) {
    const std::optional<qint64> id = numberIn(body, "id");
    if (!id || !textIn(body, "title") || !textIn(body, "value") || !textIn(body, "weight"))
        return message(400, "Ungültige Prüfung");
    const std::optional<ExamPlace> place = findExam(m_state.semesters, *id);
    if (!place)
        return message(404, "Prüfung nicht gefunden");
    const PickedDay day = pickedDay(body);
    if (!day.readable)
        return message(400, "Ungültiges Datum");
    Json &exam = place->course->at("grades").at(place->index);
    exam["title"] = body.at("title");
    exam["value"] = body.at("value");
    exam["gradeWeight"] = body.at("weight");
    exam["isGradeStroked"] = !flagIn(body, "isStroked").value_or(true);
    exam["notes"] = textIn(body, "notes").value_or(QString()).toStdString();
    if (day.iso)
        exam["date"] = *day.iso;
    return {200, Json::object()};
}

DevReply SchoolApi::deleteExam(const DevRequest &, const Json &body, Session) {
    const std::optional<qint64> id = numberIn(body, "id");
    if (!id)
        return message(400, "Prüfung fehlt");
    const std::optional<ExamPlace> place = findExam(m_state.semesters, *id);
    if (!place)
        return message(404, "Prüfung nicht gefunden");
    // Erasing by index moves later exams down; their ids stay.
    place->course->at("grades").erase(place->index);
    return {200, Json::object()};
}

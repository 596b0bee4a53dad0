/*
 * Enlarges the local backend's sample school data in place by copying existing entries with fresh
 * ids.
 */
#include "long_school_data.h"

#include "school_state.h"

#include <string>

void growAbsences(SchoolState &state, int count) {
    // The copy is taken before the array is emptied. Rows cycle through the sample by index modulo
    // its size, so it must not be empty: with 3 samples, row 4 copies the entry at index 1.
    const Json sample = state.absences;
    state.absences = Json::array();
    for (int row = 0; row < count; ++row) {
        Json entry = sample.at(std::size_t(row) % sample.size());
        // Ids from 100000 up, as strings, so the copies stay distinct.
        entry["AbsenceEventID"] = std::to_string(100000 + row);
        state.absences.push_back(entry);
    }
}

void growCourses(SchoolState &state, int courseCount, int examCount) {
    for (Json &semester : state.semesters) {
        if (!semester.at("isCurrent").get<bool>())
            continue;
        // Needs at least one course with at least one grade in every current semester.
        const Json course = semester.at("courses").at(0);
        const Json exam = course.at("grades").at(0);
        Json courses = Json::array();
        for (int c = 0; c < courseCount; ++c) {
            Json grown = course;
            grown["courseId"] = 5000 + c;
            grown["courseName"] = "Fach " + std::to_string(c + 1);
            grown["grades"] = Json::array();
            for (int e = 0; e < examCount; ++e) {
                Json copy = exam;
                // nextExamId advances, so exam ids stay unique across semesters and later calls.
                copy["id"] = state.nextExamId++;
                copy["title"] = "Prüfung " + std::to_string(e + 1);
                grown["grades"].push_back(copy);
            }
            courses.push_back(grown);
        }
        semester["courses"] = courses;
    }
}

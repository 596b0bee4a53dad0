#pragma once

struct SchoolState;

// The local backend's sample data grown long, for the lists that must stay light and walkable.
// The sample's absences over and over, count of them.
void growAbsences(SchoolState &state, int count);
// The current semester's first course with its first exam over and over: courseCount courses of
// examCount exams each.
void growCourses(SchoolState &state, int courseCount, int examCount);

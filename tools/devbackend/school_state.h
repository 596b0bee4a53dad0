#pragma once

#include "vantor/json/json_value.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct StudentAccount {
    QString school;
    QString email;
    QString password;
};

// Everything the local backend knows about its one student; writes change it in memory.
struct SchoolState {
    StudentAccount student;
    QStringList schools;
    Json personalInfo;
    // Each semester: "name", "periodId", "isCurrent", "fullYear" (null or {"name","partner"}),
    // "courses" (stored courses with their exams under "grades").
    Json semesters = Json::array();
    qint64 nextExamId = 1;
    Json absences = Json::array();
    Json otherEvents = Json::array();
    Json news = Json::array();
    bool timetableNotifications = true;
    bool gradeNotifications = false;
    Json notificationSettings = Json::array();
    std::optional<Json> parentAccount;
    Json deviceIds = Json::array();
    Json features = Json::array();
    Json bugs = Json::array();
    QSet<QString> deniedAreas; // "timetable", "grades", "absences"
};

// German sample data around the given day: two semesters of grades, absences, news, accounts.
SchoolState makeSampleState(QDate today);

// The Monday of the school week shown for a day; a Saturday or Sunday shows the next week.
QDate schoolWeekMonday(QDate day);

// What writes change (grades and exams, notification switches and options, the parent account,
// device ids and feedback), to be kept between runs; the rest is sample data built anew.
Json writtenData(const SchoolState &state);
// Throws a std::exception when the value has another shape.
void restoreWrittenData(SchoolState &state, const Json &data);

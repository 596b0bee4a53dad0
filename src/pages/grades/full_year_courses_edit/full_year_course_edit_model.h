#pragma once

#include "shell/page_model.h"

#include <QTimer>

#include <functional>

// One mismatching course pair of a full-year pairing: whether the combined course counts and
// with which weight. It reports the pair's record (course1 id as text, course2 id as a number,
// the own weight as a number, the switch) after the dialog's first frame and after every change;
// typing reports once the field has been still for a while.
class FullYearCourseEditModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the compatibility dialog, one per pair")
    Q_PROPERTY(QString courseName READ courseName CONSTANT)
    Q_PROPERTY(QString course1Weight READ course1Weight CONSTANT)
    Q_PROPERTY(QString course2Weight READ course2Weight CONSTANT)
    Q_PROPERTY(bool showsWeightButtons READ showsWeightButtons NOTIFY changed)
    Q_PROPERTY(bool courseCounts READ courseCounts NOTIFY changed)
    Q_PROPERTY(QString weightText READ weightText NOTIFY changed)

public:
    using OnChange = std::function<void(const Json &record)>;
    static constexpr int typingPauseMs = 2000;

    // A course that is missing or of another kind shows and reports what the record's defaults
    // give; a "courseCounts" that is not a flag starts the switch off.
    FullYearCourseEditModel(Json course1, Json course2, OnChange onChange, QObject *parent = nullptr);

    QString courseName() const;
    QString course1Weight() const;
    QString course2Weight() const;
    bool showsWeightButtons() const { return !m_sameWeights; }
    bool courseCounts() const { return m_courseCounts; }
    QString weightText() const { return m_weightText; }

    // After the first frame: compares the two courses and reports the pair as it starts.
    void reportInitialPair();
    Q_INVOKABLE void moveSwitch(bool on);
    Q_INVOKABLE void takeCourse1Weight();
    Q_INVOKABLE void takeCourse2Weight();
    // A keystroke: typed text that would leave anything but digits with one point empties the
    // field, deleting always edits it; the report waits for a pause.
    Q_INVOKABLE void editWeight(const QString &typed);
    // Enter reports at once.
    Q_INVOKABLE void submitWeight();
    // A report the field still holds back goes out now, so a check sends what the row shows.
    void flushPendingReport();
    bool hasPendingReport() const { return m_typingPause.isActive(); }
    void setTypingPause(int ms) { m_typingPause.setInterval(ms); }

private:
    void takeWeight(const QString &tapEvent, const QString &weight);
    void updateSemesterDict();
    void report(const QString &actionEvent, const QString &callbackEvent);
    void reportTyped();

    Json m_course1;
    Json m_course2;
    OnChange m_onChange;
    bool m_sameWeights = false;
    bool m_courseCounts = false;
    QString m_weightText;
    Json m_semesterDict;
    // Each row waits for its own pause: another row's typing never drops this row's report.
    QTimer m_typingPause;
};

#pragma once

#include "exam_cards_model.h"
#include "shell/page_model.h"

#include <QColor>
#include <QPointF>

#include <optional>

class PendingAction;

// The events one exam list page logs for its controls.
struct ExamListEvents {
    QString editCourse;
    QString calculator;
    QString addExam;
    QString cardTap;
    QString cardLongPress;
};

// An exam list page: the course it was opened with ("course"), its figures and its exam cards.
// It loads nothing and shows the course as it was when the page opened.
class ExamListModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the exam list pages")
    Q_PROPERTY(bool hasCourse READ hasCourse NOTIFY changed)
    Q_PROPERTY(QString courseName READ courseName NOTIFY changed)
    Q_PROPERTY(QString average READ average NOTIFY changed)
    Q_PROPERTY(QColor averageColor READ averageColor NOTIFY changed)
    Q_PROPERTY(QString plusPoints READ plusPoints NOTIFY changed)
    Q_PROPERTY(QColor plusPointsColor READ plusPointsColor NOTIFY changed)
    Q_PROPERTY(bool showsCalculator READ showsCalculator NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY changed)
    Q_PROPERTY(ExamCardsModel *exams READ exams CONSTANT)

public:
    ExamListModel(QString elementType, QString screenName, ExamListEvents events, QObject *parent);

    // A page opened without a course object (a notification carries none).
    bool hasCourse() const;
    QString courseName() const;
    QString average() const;
    QColor averageColor() const;
    QString plusPoints() const;
    QColor plusPointsColor() const;
    // When the course holds at least one exam object.
    bool showsCalculator() const;
    // Students change courses and exams; parents only read.
    bool canWrite() const;
    ExamCardsModel *exams() { return &m_exams; }
    // The wide layout unless the window is both narrow and low.
    Q_INVOKABLE bool isWideLayout(qreal windowWidth, qreal windowHeight) const;

    Q_INVOKABLE void editCourse();
    // "Noten Rechner": the calculator sheet, until it has closed.
    Q_INVOKABLE PendingAction *openCalculator();
    QCoro::Task<> calculatorAction();
    Q_INVOKABLE void addExam();
    Q_INVOKABLE void openExam(int row);
    // A long press on a card: the action popup, centred on anchor (window coordinates).
    Q_INVOKABLE void showActions(int row, QPointF anchor);

protected:
    void contextSet() override;
    void routeValuesChanged() override;
    // What the page hands on to the exam pages.
    virtual std::optional<bool> handedOnSemester() const = 0;

private:
    Json course() const { return routeValue("$.course"); }

    ExamListEvents m_events;
    ExamCardsModel m_exams;
};

#pragma once

#include "pages/shared/student_only_page_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class PendingAction;

// The course editor: name, short name, weight and "Note zählt" of the route's course ("subject"),
// sent on "Speichern" with the route's period. The texts are sent as typed.
class EditCourseModel : public StudentOnlyPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString shortName READ shortName WRITE setShortName NOTIFY changed)
    Q_PROPERTY(QString weight READ weight WRITE setWeight NOTIFY changed)
    Q_PROPERTY(bool counts READ counts WRITE setCounts NOTIFY changed)
    Q_PROPERTY(bool hasCourse READ hasCourse NOTIFY changed)

public:
    static constexpr int shortNameMaxLength = 4;

    explicit EditCourseModel(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString shortName() const { return m_shortName; }
    // A typed fifth character is refused: the field keeps the old text. Deleting always edits it,
    // a longer stored name included.
    void setShortName(const QString &shortName);
    QString weight() const { return m_weight; }
    // Typed text after which the field would not be digits with at most one point empties it;
    // deleting always edits it.
    void setWeight(const QString &weight);
    bool counts() const { return m_counts; }
    void setCounts(bool counts);
    // The page edits a course object whose "courseCounts" is a flag; anything else (a tapped
    // notification carries no course) leaves nothing to edit.
    bool hasCourse() const;

    // "Speichern".
    Q_INVOKABLE PendingAction *save();
    QCoro::Task<> saveAction();
    // The back arrow of the empty page.
    Q_INVOKABLE void back();

protected:
    void pageStarted() override;

private:
    // The route's course, read once when the page starts.
    Json m_course;
    QString m_name;
    QString m_shortName;
    QString m_weight;
    bool m_counts = false;
};

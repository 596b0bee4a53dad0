#pragma once

#include "backend/api_requests/api_manager.h"
#include "pages/shared/student_only_page_model.h"
#include "vantor/kit/choice_controllers.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class PendingAction;

// The semester editor: pairs the route's semester with a partner into a named full year. The
// backend refuses a pairing whose courses do not match yet (409); the compatibility dialog then
// settles the pairs, and the next save sends them.
class EditSemesterModel : public StudentOnlyPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSemester READ hasSemester NOTIFY changed)
    Q_PROPERTY(QString periodName READ periodName NOTIFY changed)
    Q_PROPERTY(bool isFullYear READ isFullYear WRITE setIsFullYear NOTIFY changed)
    Q_PROPERTY(QString yearName READ yearName WRITE setYearName NOTIFY changed)
    Q_PROPERTY(ChoiceFieldController *partnerController READ partnerController CONSTANT)
    Q_PROPERTY(QStringList partnerOptions READ partnerOptions NOTIFY changed)
    Q_PROPERTY(QString compatibilityStatus READ compatibilityStatus NOTIFY changed)
    Q_PROPERTY(QString saveButtonLabel READ saveButtonLabel NOTIFY changed)

public:
    explicit EditSemesterModel(QObject *parent = nullptr);

    // A record that is an object whose "isFullYear" is a flag; a tapped notification, or the
    // grades tab while no semester is current, opens the page without one.
    bool hasSemester() const;
    QString periodName() const;
    // The record's first semester: its "semester1Name" when it is a full year already, else its
    // own name, whatever the switch says.
    QString firstSemesterName() const;

    bool isFullYear() const { return m_isFullYear; }
    void setIsFullYear(bool isFullYear);
    QString yearName() const { return m_yearName; }
    void setYearName(const QString &yearName);
    ChoiceFieldController *partnerController() { return &m_partnerController; }
    QStringList partnerOptions() const;
    // None until the partner choice was first shown; sent as the text "null" then.
    std::optional<QString> partnerSemester() const;

    // "unknown", "no" after a refusal, "yes" after a passed check or a save.
    QString compatibilityStatus() const { return m_compatibilityStatus; }
    QString saveButtonLabel() const;
    const Json &courseWeights() const { return m_courseWeights; }

    Q_INVOKABLE PendingAction *save();
    QCoro::Task<> saveSemester();
    // The pairs a passed check handed back; the next save sends them.
    void applyCourseWeights(const Json &records);
    Q_INVOKABLE void back();

protected:
    void pageStarted() override;

private:
    bool recordIsFullYear() const;
    // The partner choice is shown while the switch is on; the first time it takes its start value.
    void showPartnerChoice();
    // Pairs checked for one pairing must not travel with another.
    void forgetPassedCheck();
    QCoro::Task<> settlePairs();

    // The route's record, read once when the page starts.
    Json m_semester;
    bool m_isFullYear = false;
    QString m_yearName;
    ChoiceFieldController m_partnerController;
    bool m_partnerShown = false;
    QString m_compatibilityStatus = QStringLiteral("unknown");
    Json m_courseWeights;
    std::optional<ApiCallResponse> m_editResponse;
};

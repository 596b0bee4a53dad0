#pragma once

#include "shell/page_model.h"
#include "vantor/kit/choice_controllers.h"
#include "vantor/kit/pending_action.h"

#include <QCoro/QCoroTask>

// The feedback sheet: a kind ("Feature Request" or "Bug") and a free text sent to the backend. A
// text that could not be sent stays in the sheet, which stays open, so that it can be sent again.
class FeatureRequestModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChoiceFieldController *requestKindController READ requestKindController CONSTANT)
    Q_PROPERTY(QStringList requestKinds READ requestKinds CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    // The on-screen keyboard's height: the sheet stands above it.
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardHeightChanged)

public:
    explicit FeatureRequestModel(QObject *parent = nullptr);

    ChoiceFieldController *requestKindController() { return &m_requestKind; }
    QStringList requestKinds() const;
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    qreal keyboardHeight() const;

    // "Senden" in the sheet of that stack entry.
    QCoro::Task<> sendTask(int entryId);
    Q_INVOKABLE PendingAction *send(int entryId) { return PendingAction::start(sendTask(entryId)); }
    // The close button.
    Q_INVOKABLE void close(int entryId) const;

signals:
    void keyboardHeightChanged();

private:
    ChoiceFieldController m_requestKind;
    QString m_description;
};

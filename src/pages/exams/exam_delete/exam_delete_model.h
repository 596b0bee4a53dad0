#pragma once

#include "after_write_chain.h"
#include "exam_component_model.h"

#include <optional>

class PendingAction;

// The delete dialog of one exam: "Löschen" sends the delete request and runs the after-write
// chain; the dialog closes itself before the chain leaves for another page, so that going back
// does not show it again over an exam that is gone.
class ExamDeleteModel : public ExamComponentModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int entryId MEMBER m_entryId NOTIFY changed)
    Q_PROPERTY(bool writeDenied READ writeDenied NOTIFY changed)

public:
    explicit ExamDeleteModel(QObject *parent = nullptr);

    void setEntryId(int entryId) { m_entryId = entryId; }
    bool writeDenied() const;

    const std::optional<ApiCallResponse> &deleteResult() const { return m_deleteResult; }

    Q_INVOKABLE void cancel();
    // A second tap while a delete runs sends nothing.
    Q_INVOKABLE PendingAction *remove();
    QCoro::Task<> removeAction();

protected:
    void contextSet() override;

private:
    int m_entryId = 0;
    bool m_deleting = false;
    std::optional<ApiCallResponse> m_deleteResult;
};

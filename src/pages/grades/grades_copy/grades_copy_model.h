#pragma once

#include "pages/grades/grades_page_model.h"
#include "vantor/kit/pending_action.h"

// The older grades page: the current grades with a summary of two lines, loaded when it opens;
// its loads leave the store's busy flag alone.
class GradesCopyModel : public GradesPageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GradesCopyModel(QObject *parent = nullptr);

    QCoro::Task<bool> firstLoad();
    QCoro::Task<bool> refreshAction(bool compact);

    Q_INVOKABLE PendingAction *refresh(bool compact);

protected:
    void contextSet() override;
    void pageStarted() override;

private:
    bool m_started = false;
    std::optional<bool> m_compactRefreshButtonResult;
};

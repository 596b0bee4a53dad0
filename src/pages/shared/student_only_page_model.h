#pragma once

#include "components/cards/no_permission_component_models.h"
#include "shell/page_model.h"

// A page for the student alone (it writes grades or the parent account): a parent who reaches it
// by its route sees the access-denied card instead, and the page does nothing.
class StudentOnlyPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the student's own pages")
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY changed)
    Q_PROPERTY(NoPermissionComponentModel *noPermissionComponentModel READ noPermissionComponentModel NOTIFY
                   servicesChanged)

public:
    using PageModel::PageModel;

    bool accessDenied() const;
    NoPermissionComponentModel *noPermissionComponentModel() const { return m_noPermission; }

protected:
    void contextSet() override;

private:
    NoPermissionComponentModel *m_noPermission = nullptr;
};

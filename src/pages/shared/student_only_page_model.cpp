#include "student_only_page_model.h"

#include "app_state.h"

bool StudentOnlyPageModel::accessDenied() const {
    return context().appState && context().appState->isParentalMode();
}

void StudentOnlyPageModel::contextSet() {
    if (m_noPermission)
        return;
    m_noPermission = createNoPermissionComponentModel(context().router, context().analytics, this);
    emit servicesChanged();
}

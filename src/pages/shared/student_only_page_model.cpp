#include "student_only_page_model.h"

#include "app_state.h"

bool StudentOnlyPageModel::accessDenied() const {
    return context().appState && context().appState->isParentalMode();
}

void StudentOnlyPageModel::contextSet() {
    // Access follows the store's parental mode, and so do the pages' own figures.
    if (VTAppState *state = context().appState) {
        connect(state, &VTAppState::sessionChanged, this, &PageModel::changed, Qt::UniqueConnection);
    }
    if (!m_noPermission) {
        m_noPermission = createNoPermissionComponentModel(context().router, context().analytics, this);
        emit servicesChanged();
    }
    emit changed();
}

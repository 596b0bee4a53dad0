/*
 * Backs the older grades page on top of GradesPageModel. The constructor gives the base its widget
 * and screen names and a wide and compact tap event for each control. The page adds a first load
 * that runs once and a refresh button. Both go through the base's updateGrades, so they share its
 * token renewal, its load serial and its handling of a denial. refresh wraps refreshAction in a
 * PendingAction for QML and drops its bool result.
 */
#include "pages/grades/grades_copy/grades_copy_model.h"

#include "app_state.h"
#include "backend/notices/notice_kind.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

GradesCopyModel::GradesCopyModel(QObject *parent)
    : GradesPageModel(
          u"GradesCopyWidget"_s, u"GradesCopy"_s,
          {.pull = {u"GRADES_COPY_ListView_pvhgifn6_ON_PULL_TO"_s,
                    u"GRADES_COPY_ListView_5ygafywo_ON_PULL_TO"_s},
           .sort = {u"GRADES_COPY_PAGE_Row_hg5zp53m_ON_TAP"_s, u"GRADES_COPY_PAGE_Row_vkz312ek_ON_TAP"_s},
           .hide = {u"GRADES_COPY_PAGE_Icon_jxppo84e_ON_TAP"_s, u"GRADES_COPY_PAGE_Icon_wog2vrig_ON_TAP"_s},
           .show = {u"GRADES_COPY_PAGE_Icon_8xu96x4u_ON_TAP"_s, u"GRADES_COPY_PAGE_Icon_9auepqmk_ON_TAP"_s},
           .semesterList = {u"GRADES_COPY_PAGE_Icon_d2atbuff_ON_TAP"_s,
                            u"GRADES_COPY_PAGE_Icon_crt916bs_ON_TAP"_s}},
          parent) {}

void GradesCopyModel::contextSet() {
    // The base creates the no-permission card model and connects to the store before the screen
    // view is logged, so the page already follows the stored grades.
    GradesPageModel::contextSet();
    logScreenView();
}

void GradesCopyModel::pageStarted() {
    // Later calls return here, so only the first start of this model issues a load.
    if (m_started)
        return;
    m_started = true;
    runGuarded(firstLoad(), "Grades page action");
}

QCoro::Task<bool> GradesCopyModel::firstLoad() {
    log(u"GRADES_COPY_GradesCopy_ON_INIT_STATE"_s);
    log(u"GradesCopy_action_block"_s);
    const bool loaded = co_await updateGrades();
    co_return loaded;
}

QCoro::Task<bool> GradesCopyModel::refreshAction(bool compact) {
    // The coroutine can outlive the model across the co_await. self turns null then, and the
    // copied context keeps the analytics and snack bar services reachable.
    const QPointer<GradesCopyModel> self(this);
    const AppContext context = PageModel::context();
    log(u"GRADES_COPY_PAGE_replay_ICN_ON_TAP"_s);
    log(u"IconButton_action_block"_s);
    const bool loaded = co_await updateGrades();
    // Only the compact layout's button records its result and shows a notice: 1400 ms on success,
    // 4000 ms on failure.
    if (compact) {
        if (self)
            self->m_compactRefreshButtonResult = loaded;
        context.analytics->logFirebaseEvent(u"IconButton_show_snack_bar"_s);
        if (context.snackBars)
            context.snackBars->show(
                loaded
                    ? SnackBarService::Notice{u"Noten aktualisiert"_s, noticeColor(NoticeKind::Success), 1400}
                    : SnackBarService::Notice{u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Failure), 4000});
    }
    // The guard skips the signal when the page was destroyed while the load ran.
    if (self)
        emit self->viewChanged();
    co_return loaded;
}

PendingAction *GradesCopyModel::refresh(bool compact) {
    return PendingAction::start(withoutResult(refreshAction(compact)));
}

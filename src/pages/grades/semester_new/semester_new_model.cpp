/*
 * Backs the semester list page. It shows the stored semester list as cards through
 * SemesterCardsModel and its search filter, reloads the list after the page starts and opens a
 * tapped card on the Grades or EditSemester route. contextSet connects the store's gradesChanged
 * to followStore, which rebuilds the cards from the stored semesters. load builds semesterLoad
 * with a token renewal that records its success in a shared flag, so the success notice is shorter
 * after a renewal. Rows from QML are positions in the filtered list; shownCard maps them to source
 * cards first.
 */
#include "semester_new_model.h"

#include "actions/shared_actions.h"
#include "actions/shared_load.h"
#include "app_state.h"
#include "backend/notices/notice_kind.h"
#include "vantor/guarded_task.h"
#include "vantor/json/json_value.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The page's token renewal, noting whether it gave a new token.
QCoro::Task<bool> renewNoting(AppContext context, std::shared_ptr<bool> renewed) {
    const bool ok = co_await refreshToken(context);
    *renewed = ok;
    co_return ok;
}

} // namespace

SemesterNewModel::SemesterNewModel(QObject *parent)
    : PageModel(u"SemesterNewWidget"_s, u"SemesterNew"_s, parent)
    , m_cardsModel(new SemesterCardsModel(this))
    , m_filter(new SemesterSearchFilter(this)) {
    m_filter->setSourceModel(m_cardsModel);
}

void SemesterNewModel::contextSet() {
    connect(context().appState, &VTAppState::gradesChanged, this, &SemesterNewModel::followStore,
            Qt::UniqueConnection);
    followStore();
}

void SemesterNewModel::followStore() {
    m_cardsModel->setSemesters(context().appState->semester());
}

void SemesterNewModel::setSearchText(const QString &text) {
    // The signal fires only on a real change of the text.
    if (text == m_filter->searchText())
        return;
    m_filter->setSearchText(text);
    emit searchTextChanged();
}

void SemesterNewModel::pageStarted() {
    // After the first frame, as the page shows what is stored until the answer is in.
    QTimer::singleShot(0, this, [this] { runGuarded(load(), "Loading the semester list"); });
}

QCoro::Task<bool> SemesterNewModel::load() {
    const QPointer<SemesterNewModel> self(this);
    const AppContext context = PageModel::context();
    log(u"SEMESTER_NEW_SemesterNew_ON_INIT_STATE"_s);
    // Notices fall due only while the page is shown.
    const auto notify = [self, context](const QString &text, NoticeKind kind, int durationMs) {
        if (!self || !context.snackBars)
            return;
        context.analytics->logFirebaseEvent(u"SemesterNew_show_snack_bar"_s);
        context.snackBars->show({text, noticeColor(kind), durationMs});
    };
    // Shared between renewNoting and the stored callback; the shared pointer keeps it alive for as
    // long as either lambda holds it.
    const auto renewed = std::make_shared<bool>(false);
    SharedLoad load = semesterLoad(context);
    load.page = this;
    load.step = [context] { context.analytics->logFirebaseEvent(u"SemesterNew_action_block"_s); };
    load.renew = [context, renewed] { return renewNoting(context, renewed); };
    // After a renewed token the notice lasts 1400 ms, after a first-try store 4000 ms.
    load.stored = [notify, renewed] {
        notify(u"Semester aktualisiert!"_s, NoticeKind::Success, *renewed ? 1400 : 4000);
    };
    const LoadOutcome outcome = co_await loadWithRenewal(std::move(load));
    // A failed renewal ends the load as a failed repeat does, also after it opened the sign-in.
    if (outcome == LoadOutcome::Failed)
        notify(u"Fehlgeschlagen"_s, NoticeKind::Failure, 4000);
    // Any outcome but Stored returns false; only Failed shows the failure notice.
    co_return outcome == LoadOutcome::Stored;
}

const SemesterCard *SemesterNewModel::shownCard(int row) const {
    // row is a position in the filtered list; an out-of-range row maps to an invalid index and
    // gives nullptr.
    const QModelIndex source = m_filter->mapToSource(m_filter->index(row, 0));
    return source.isValid() ? &m_cardsModel->card(source.row()) : nullptr;
}

void SemesterNewModel::openSemester(int row) {
    const SemesterCard *card = shownCard(row);
    if (!card)
        return;
    log(u"SEMESTER_NEW_Container_4zm4izna_ON_TAP"_s);
    log(u"Container_navigate_to"_s);
    // The current semester opens Grades without arguments; any other passes its record as JSON
    // text and isSemester.
    if (card->current) {
        context().router->pushNamed(u"Grades"_s);
        return;
    }
    context().router->pushNamed(
        u"Grades"_s, {{u"semesterCourses"_s, writeJsonText(card->record)}, {u"isSemester"_s, u"true"_s}});
}

// Looked up the same way as in openSemester; a row that maps to no card does nothing.
void SemesterNewModel::editSemester(int row) {
    const SemesterCard *card = shownCard(row);
    if (!card)
        return;
    log(u"SEMESTER_NEW_PAGE_Icon_028d8g2n_ON_TAP"_s);
    log(u"Icon_navigate_to"_s);
    context().router->pushNamed(u"EditSemester"_s, {{u"semester"_s, writeJsonText(card->record)}});
}

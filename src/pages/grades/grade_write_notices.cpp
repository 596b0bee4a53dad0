/*
 * Shows the grade editors' failure notices as snack bars of one shared two-second duration: a
 * generic failure, or an incompatibility notice when a pairing is refused with 409.
 */
#include "grade_write_notices.h"

#include "backend/notices/notice_kind.h"
#include "vantor/snack_bar_service.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int noticeMs = 2000;

} // namespace

void showWriteFailed(SnackBarService *snackBars) {
    snackBars->show({.text = u"Es ist ein Fehler aufgetreten"_s,
                     .backgroundColor = noticeColor(NoticeKind::Alert),
                     .durationMs = noticeMs});
}

void showPairingRefused(SnackBarService *snackBars, int statusCode) {
    // Any status other than 409, for example 500 or 0, falls back to the generic failure notice.
    if (statusCode != 409) {
        showWriteFailed(snackBars);
        return;
    }
    snackBars->show({.text = u"Die beiden Semester sind noch nicht kompatibel"_s,
                     .backgroundColor = noticeColor(NoticeKind::Incompatible),
                     .durationMs = noticeMs});
}

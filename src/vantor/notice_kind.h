#pragma once

#include <QColor>

// What a notice tells the user; its colour is chosen here, never at the call site. Besides
// success, failure and warning, a few notices keep a colour of their own under their own name.
enum class NoticeKind {
    Success,
    Failure,
    Warning,
    Reloading,
    IncompleteForm,
    SignInRejected,
    ParentalSignInRejected,
    // A page's load that failed for good.
    LoadFailed,
    Neutral,
};

QColor noticeColor(NoticeKind kind);

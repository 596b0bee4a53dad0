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
    Neutral,
    // A write the backend did not accept.
    WriteRejected,
};

QColor noticeColor(NoticeKind kind);

#pragma once

#include <QColor>

// What one of the application's notices tells the user; its colour is chosen here, never at the
// call site (show({text, noticeColor(kind)})). Besides success, failure and warning, a few notices
// keep a colour of their own under their own name.
enum class NoticeKind {
    Success,
    Failure,
    Warning,
    Reloading,
    IncompleteForm,
    SignInRejected,
    ParentalSignInRejected,
    CreateHint,
    Neutral,
    // A failure or a refused input, in full red.
    Alert,
    // Two semesters whose courses do not match yet.
    Incompatible,
};

QColor noticeColor(NoticeKind kind);

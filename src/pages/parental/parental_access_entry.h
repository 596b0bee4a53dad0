#pragma once

#include "app_context.h"
#include "shell/page_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>

// Where reading the parent account led.
enum class ParentAccountLoad {
    // The parental access page was opened.
    Opened,
    // The backend has no account and none is stored: the edit page creates one.
    ToCreate,
    // No answer that could be used, or the caller's page closed meanwhile: nothing opened.
    Failed,
};

// Reads the parent account from the backend and stores it, for the settings tab's entry and the
// parental access page's reload. eventPrefix names the caller's events ("contentView_1",
// "ParentalControl"). Only a 404 with no record stored leads to the edit page: a passing
// network fault must not send the student to create an account, which would replace the one
// that exists. Notices and navigation need page to be still there; storing does not.
QCoro::Task<ParentAccountLoad> reloadParentAccount(AppContext context, QPointer<PageModel> page,
                                                   QString eventPrefix);

// The settings tab's "Eltern Zugriff": with a stored record the parental access page opens at once
// and reloads it itself; without one the account is read first.
QCoro::Task<ParentAccountLoad> openParentalAccess(AppContext context, QPointer<PageModel> page);

#pragma once

#include "app_context.h"
#include "backend/api_requests/api_manager.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

struct AfterWrite {
    AppContext context;
    // The writing page. Once it is closed the chain still reloads (the store gets the answer)
    // but shows no notice and navigates nowhere.
    QPointer<QObject> page;
    // True for a course of a past semester; none counts as the current semester.
    std::optional<bool> isSemester;
    // The grades tab replaces the stack (add, edit) or is pushed on top (delete).
    bool pushGrades = false;
    // Runs right before the chain navigates (the delete dialog closes itself there).
    std::function<void()> beforeNavigate{};
};

// After an exam write: a refused write shows "Fehlgeschlagen"; an accepted one opens the grades
// tab, or for a past semester reloads the semester list (one token renewal and one more reload
// when that fails) and goes to it, with "Fehlgeschlagen" when the reload failed.
QCoro::Task<> runAfterWriteChain(AfterWrite chain, ApiCallResponse response);

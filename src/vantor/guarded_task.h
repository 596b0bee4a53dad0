#pragma once

#include "vantor/sign_in_epoch.h"

#include <QCoro/QCoroTask>
#include <QDebug>

#include <exception>

// Runs a task that nobody awaits to its end; a failure ends it with a debug line naming what
// failed instead of reaching the event loop.
template <typename T> QCoro::Task<> runGuarded(QCoro::Task<T> task, const char *what) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qDebug() << what << "failed:" << error.what();
    } catch (const SignInEnded &) {
        // Its answer belonged to the person signed in before: nothing of it is wanted.
    }
}

/*
 * Tracks when the application goes to and returns from the background and records this in
 * VTAppState. onAppBackground feeds QGuiApplication state changes, reduced to Resumed or Paused
 * and with repeats dropped, into one observer. The observer timestamps each pause with its clock
 * and, on resume, compares the elapsed whole minutes against two. runCustomAction wraps start-up
 * steps so that an exception is logged instead of propagating.
 */
#include "custom_code/actions/app_lifecycle_observer.h"

#include "app_state.h"

#include <QDebug>
#include <QGuiApplication>

#include <exception>

using namespace Qt::StringLiterals;

AppLifecycleState lifecycleStateFor(Qt::ApplicationState state) {
    return state == Qt::ApplicationActive ? AppLifecycleState::Resumed : AppLifecycleState::Paused;
}

AppLifecycleObserver::AppLifecycleObserver(VTAppState &state, Clock clock, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_clock(std::move(clock)) {}

void AppLifecycleObserver::onLifecycleChange(AppLifecycleState state) {
    // Each pause clears the foreground flag at once and restarts the timer.
    if (state == AppLifecycleState::Paused) {
        m_backgroundSince = m_clock();
        updateAppState(m_state, false);
        qDebug().noquote() << u"App is in background"_s;
    } else if (state == AppLifecycleState::Resumed && m_backgroundSince) {
        // Integer division keeps whole minutes: 119 seconds gives 1, so the flag stays false; 120
        // seconds gives 2 and sets it.
        const qint64 minutes = m_backgroundSince->msecsTo(m_clock()) / 60000;
        if (minutes < 2) {
            qDebug().noquote() << u"App is in foreground but was in background for less than 2 minutes"_s;
        } else {
            updateAppState(m_state, true);
            qDebug().noquote() << u"App is in foreground after %1 minutes in background"_s.arg(minutes);
        }
        // Clearing the start time means a repeated resume cannot count the same pause twice.
        m_backgroundSince.reset();
    }
}

void updateAppState(VTAppState &state, bool flag) {
    state.update([&state, flag] { state.setIsForegroundAgain(flag); });
}

void onAppBackground(QGuiApplication &application, VTAppState &state) {
    // The observer is parented to the application, which owns it; the clock here is the real
    // current time.
    auto *observer = new AppLifecycleObserver(state, &QDateTime::currentDateTime, &application);
    // Qt reports inactive, then hidden, when a window is minimised: one move to the background.
    auto last = std::make_shared<AppLifecycleState>(lifecycleStateFor(QGuiApplication::applicationState()));
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, observer,
                     [observer, last](Qt::ApplicationState qtState) {
                         // last starts from the state at registration and is shared by the lambda,
                         // so Inactive followed by Hidden both map to Paused and only the first
                         // reaches the observer.
                         const AppLifecycleState next = lifecycleStateFor(qtState);
                         if (next == *last)
                             return;
                         *last = next;
                         observer->onLifecycleChange(next);
                     });
}

void runCustomAction(const std::function<void()> &action) {
    try {
        action();
    } catch (const std::exception &error) {
        qDebug().noquote() << u"Custom Action Error: "_s + QString::fromUtf8(error.what());
    } catch (...) {
        qDebug().noquote() << u"Custom Action Error: unknown error"_s;
    }
}

#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class QGuiApplication;
class VTAppState;

enum class AppLifecycleState { Resumed, Inactive, Hidden, Paused, Detached };

// A desktop window has no separate pause: inactive, hidden and suspended all count as the
// background.
AppLifecycleState lifecycleStateFor(Qt::ApplicationState state);

// Notes how long the application stayed in the background and raises the store's foreground flag
// after two or more whole minutes.
class AppLifecycleObserver : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    AppLifecycleObserver(VTAppState &state, Clock clock, QObject *parent = nullptr);

    void onLifecycleChange(AppLifecycleState state);

private:
    VTAppState &m_state;
    Clock m_clock;
    std::optional<QDateTime> m_backgroundSince;
};

// Sets isForegroundAgain through VTAppState::update, so the pages that watch the store rebuild.
void updateAppState(VTAppState &state, bool flag);

// Registers one observer for the process's lifecycle changes.
void onAppBackground(QGuiApplication &application, VTAppState &state);

// Runs a start-up step that may throw; an error ends as one debug line "Custom Action Error: "
// with the error's text, and start-up goes on.
void runCustomAction(const std::function<void()> &action);

/*
 * Gives the kit's QML views a driver object that holds two field controllers, two no-permission
 * card models, a router and an analytics logger that writes to a recording sink. The constructor
 * passes the notifier a state with a user id and an address and stops the splash image, so the
 * router has a state to route on. Router stack changes re-emit changed, so location rebinds after
 * each navigation. Each action from startAction stays pending until finishAction emits finished,
 * and the waiting coroutine then returns normally or throws.
 */
#pragma once

#include "auth/app_state_notifier.h"
#include "choice_controllers.h"
#include "components/cards/no_permission_component_models.h"
#include "custom_code/navigation/route_resolution.h"
#include "pending_action.h"
#include "recording_analytics_sink.h"
#include "vantor/nav/vt_router.h"

#include <QCoreApplication>
#include <QObject>

#include <QCoro/QCoroSignal>

#include <stdexcept>

using namespace Qt::StringLiterals;

// The page side of the kit's views: controllers and card models as a page model owns them,
// actions that run until the test ends them, and what the cards logged and where they went.
class KitTestDriver : public QObject {
    Q_OBJECT
    Q_PROPERTY(int starts MEMBER m_starts NOTIFY changed)
    Q_PROPERTY(ChoiceFieldController *choice READ choice CONSTANT)
    Q_PROPERTY(ChipsFieldController *chips READ chips CONSTANT)
    Q_PROPERTY(NoPermissionComponentModel *noPermission READ noPermission CONSTANT)
    Q_PROPERTY(NoPermissionComponentTimetableModel *noPermissionTimetable READ noPermissionTimetable CONSTANT)
    Q_PROPERTY(QStringList events READ events NOTIFY changed)
    Q_PROPERTY(QString location READ location NOTIFY changed)

public:
    KitTestDriver() {
        m_notifier.update({true, u"uid"_s, u"student@example.ch"_s});
        m_notifier.stopShowingSplashImage();
        connect(&m_router, &VTRouter::stackChanged, this, &KitTestDriver::changed);
    }

    ChoiceFieldController *choice() { return &m_choice; }
    ChipsFieldController *chips() { return &m_chips; }
    NoPermissionComponentModel *noPermission() { return m_noPermission; }
    NoPermissionComponentTimetableModel *noPermissionTimetable() { return m_noPermissionTimetable; }
    // Returns a copy of the sink's list as it is at call time.
    QStringList events() const { return m_sink.events; }
    QString location() const { return m_router.location(); }

    // An action that runs until finishAction.
    Q_INVOKABLE PendingAction *startAction() {
        ++m_starts;
        emit changed();
        // The count goes up and changed is emitted before the coroutine starts, so QML sees the
        // start even while the action is still pending.
        return PendingAction::start(waitForFinish());
    }
    Q_INVOKABLE void finishAction(bool fail) {
        emit finished(fail);
        // Processing events here lets queued work that the finish caused run before the test
        // checks its results.
        QCoreApplication::processEvents();
    }

    // undefined (or null) sets none.
    Q_INVOKABLE void setChoice(const QVariant &value) {
        // An invalid or null variant clears the value, and anything else is stored as its string
        // form; for example, the number 3 is stored as "3".
        m_choice.setValue(value.isNull() || !value.isValid() ? std::nullopt
                                                             : std::optional(value.toString()));
    }
    Q_INVOKABLE void setChips(const QVariant &labels) {
        m_chips.setValue(labels.isNull() || !labels.isValid() ? std::nullopt
                                                              : std::optional(labels.toStringList()));
    }
    Q_INVOKABLE QVariant chipsValue() const {
        // With no chips set, this returns an invalid QVariant, which QML receives as undefined.
        return m_chips.value() ? QVariant(*m_chips.value()) : QVariant();
    }
    Q_INVOKABLE void reset() {
        m_starts = 0;
        m_sink.clear();
        // Reset also sends the router back to the Absences route, so each test starts from the
        // same location.
        m_router.goNamed(u"Absences"_s);
        emit changed();
    }

signals:
    void changed();
    void finished(bool fail);

private:
    QCoro::Task<> waitForFinish() {
        // The coroutine suspends until finished is emitted, and the bool that signal carries
        // decides the outcome.
        const bool fail = co_await qCoro(this, &KitTestDriver::finished);
        if (fail)
            throw std::runtime_error("backend unreachable");
    }

    int m_starts = 0;
    ChoiceFieldController m_choice;
    ChipsFieldController m_chips;
    RecordingAnalyticsSink m_sink;
    // Members are initialized in declaration order, so m_sink must stay above the logger,
    // m_notifier above the router, and the router and logger above the card models that receive
    // their addresses.
    AnalyticsLogger m_analytics{m_sink, {}};
    AppStateNotifier m_notifier;
    VTRouter m_router{&m_notifier, appRoutes(), {}};
    NoPermissionComponentModel *m_noPermission =
        createNoPermissionComponentModel(&m_router, &m_analytics, this);
    NoPermissionComponentTimetableModel *m_noPermissionTimetable =
        createNoPermissionComponentTimetableModel(&m_router, &m_analytics, this);
};

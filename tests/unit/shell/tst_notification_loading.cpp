/*
 * Checks that the app services report they are handling a notification only while a tapped
 * notification's page is being opened. A stub message source emits messageOpened when tapped. The
 * test records the flag at every router stack change and counts how often the services signal that
 * it changed.
 */
#include "auth/app_state_notifier.h"
#include "custom_code/navigation/route_resolution.h"
#include "shell/app_services.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TappedMessages : public PushMessageSource {
public:
    // With no initial message, only the tap below starts the handling.
    QCoro::Task<std::optional<PushMessage>> initialMessage() override { co_return std::nullopt; }
    void tap(const PushMessage &message) { emit messageOpened(message); }
};

} // namespace

class TestNotificationLoading : public QObject {
    Q_OBJECT

private slots:
    // The views show the loading look exactly while the tapped notification's page is opened.
    void loadingLookWhileThePageOpens() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), AppServices::pageRegistry());
        AppServices services(AppContext{.router = &router, .notifier = &notifier});
        TappedMessages messages;
        PushNotificationsHandler handler(messages, router);
        // The services must follow the handler before the tap, or the flag would never change.
        services.followNotifications(&handler);
        QVERIFY(!services.isHandlingNotification());
        QList<bool> whileOpening;
        connect(&router, &VTRouter::stackChanged, this,
                [&] { whileOpening.append(services.isHandlingNotification()); });
        QSignalSpy changes(&services, &AppServices::handlingNotificationChanged);

        // The message names the Grades page with empty parameters; opening it should change the
        // router stack exactly once.
        messages.tap({u"m1"_s, Json{{"initialPageName", "Grades"}, {"parameterData", "{}"}}});

        // Exactly one stack change is seen, and the flag was already true at that moment.
        QCOMPARE(whileOpening, QList<bool>{true});
        QVERIFY(!services.isHandlingNotification());
        // Two signals means one change to true and one back to false, with no extra toggles.
        QCOMPARE(changes.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestNotificationLoading)
#include "tst_notification_loading.moc"

/*
 * Checks the models behind the no-permission cards: each tap logs its analytics events in order
 * and then moves the router, and a model created for a page is reused, not disposed, when a card
 * asks for it.
 */
#include "auth/app_state_notifier.h"
#include "components/cards/no_permission_component_models.h"
#include "custom_code/navigation/route_resolution.h"
#include "recording_analytics_sink.h"
#include "vantor/nav/vt_router.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNoPermissionComponentModels : public QObject {
    Q_OBJECT

private slots:
    void backLogsTwoEventsThenGoesHomeToReload() {
        RecordingAnalyticsSink sink;
        AnalyticsLogger analytics(sink, {});
        AppStateNotifier notifier;
        notifier.update({true, u"uid"_s, u"student@example.ch"_s});
        VTRouter router(&notifier, appRoutes(), {});
        // A page is pushed first so that canPop afterwards shows the stack was replaced.
        router.pushNamed(u"Absences"_s);

        auto *model = createNoPermissionComponentModel(&router, &analytics, this);
        model->onBackToHomeTap();

        QCOMPARE(sink.events,
                 QStringList({u"NO_PERMISSION_COMPONENT_ZURCK_BTN_ON_TAP"_s, u"Button_navigate_to"_s}));
        // The first event name is exactly 40 characters long.
        QCOMPARE(sink.events.first().size(), 40);
        // Back goes to the home page with isLoaded=false and leaves nothing to pop.
        QCOMPARE(router.location(), u"/homePage?isLoaded=false"_s);
        QVERIFY(!router.canPop());
    }

    void cafeteriaLogsTwoEventsThenShowsTheWeeklyMenu() {
        RecordingAnalyticsSink sink;
        AnalyticsLogger analytics(sink, {});
        AppStateNotifier notifier;
        notifier.update({true, u"uid"_s, u"student@example.ch"_s});
        VTRouter router(&notifier, appRoutes(), {});

        auto *model = createNoPermissionComponentTimetableModel(&router, &analytics, this);
        model->onOpenCafeteriaTap();

        QCOMPARE(sink.events,
                 QStringList({u"NO_PERMISSION_COMPONENT_TIMETABLE_MENSA_"_s, u"Button_navigate_to"_s}));
        QCOMPARE(sink.events.first().size(), 40);
        // The first event carries a single parameter, user set to "unset".
        QVERIFY((sink.parameters.first() == Json{{"user", "unset"}}));
        QCOMPARE(router.location(), u"/mensaMenu2"_s);
    }

    void aPageModelsCardModelOutlivesTheCard() {
        AppStateNotifier notifier;
        VTRouter router(&notifier, appRoutes(), {});
        CollectionOffSink sink;
        AnalyticsLogger analytics(sink, {});
        QObject page;
        QObject card;
        auto *model = createNoPermissionComponentModel(&router, &analytics, &page);
        // The card is wrapped with the page's model, so createModel on the card returns it and
        // never calls its factory, which would give nullptr.
        wrapWithModel(model, &card, [] {});
        QCOMPARE(createModel<NoPermissionComponentModel>(&card, [] { return nullptr; }), model);
        // The model belongs to the page, so it does not dispose with the card and maybeDispose
        // leaves it.
        model->maybeDispose();
        QVERIFY(!model->disposesWithOwner());
    }
};

QTEST_GUILESS_MAIN(TestNoPermissionComponentModels)
#include "tst_no_permission_component_models.moc"

/*
 * Models for two no-permission cards whose buttons log analytics events and navigate. Both derive
 * from NoPermissionCardModel, which holds the router and analytics logger and offers logAndGo;
 * each subclass fixes its element type, its first event name, its target route and its query.
 * Factory functions create them on the heap.
 */
#include "no_permission_component_models.h"

#include "backend/analytics/analytics_logger.h"
#include "vantor/nav/serialize_param.h"
#include "vantor/nav/vt_router.h"

using namespace Qt::StringLiterals;

NoPermissionCardModel::NoPermissionCardModel(QString elementType, VTRouter *router,
                                             const AnalyticsLogger *analytics, QObject *parent)
    : VantorModel(std::move(elementType), parent)
    , m_router(router)
    , m_analytics(analytics) {}

void NoPermissionCardModel::logAndGo(const QString &firstEvent, const QString &routeName,
                                     const QMap<QString, QString> &queryParameters) {
    // Both pointers are used without a check, so they must be non-null; the button's own event is
    // logged first, then the shared navigation event, then the route is opened.
    m_analytics->logFirebaseEvent(firstEvent);
    m_analytics->logFirebaseEvent(u"Button_navigate_to"_s);
    m_router->goNamed(routeName, queryParameters);
}

NoPermissionComponentModel::NoPermissionComponentModel(VTRouter *router, const AnalyticsLogger *analytics,
                                                       QObject *parent)
    : NoPermissionCardModel(u"NoPermissionComponentWidget"_s, router, analytics, parent) {}

void NoPermissionComponentModel::onBackToHomeTap() {
    QMap<QString, QString> query;
    // If the flag cannot be serialised the page is opened without isLoaded rather than failing.
    if (const auto isLoaded = serializeParam(ParamValue(false), ParamType::Bool))
        query.insert(u"isLoaded"_s, *isLoaded);
    logAndGo(u"NO_PERMISSION_COMPONENT_ZURCK_BTN_ON_TAP"_s, u"HomePage"_s, query);
}

NoPermissionComponentTimetableModel::NoPermissionComponentTimetableModel(VTRouter *router,
                                                                         const AnalyticsLogger *analytics,
                                                                         QObject *parent)
    : NoPermissionCardModel(u"NoPermissionComponentTimetableWidget"_s, router, analytics, parent) {}

void NoPermissionComponentTimetableModel::onOpenCafeteriaTap() {
    // This button passes no query parameters.
    logAndGo(u"NO_PERMISSION_COMPONENT_TIMETABLE_MENSA_"_s, u"MensaMenu2"_s, {});
}

NoPermissionComponentModel *
createNoPermissionComponentModel(VTRouter *router, const AnalyticsLogger *analytics, QObject *parent) {
    // Allocated with new and not deleted here; its lifetime rests with parent or the caller.
    return new NoPermissionComponentModel(router, analytics, parent);
}

NoPermissionComponentTimetableModel *
createNoPermissionComponentTimetableModel(VTRouter *router, const AnalyticsLogger *analytics,
                                          QObject *parent) {
    return new NoPermissionComponentTimetableModel(router, analytics, parent);
}

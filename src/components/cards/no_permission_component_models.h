#pragma once

#include "vantor/vantor_model.h"

#include <QtQml/qqmlregistration.h>

class AnalyticsLogger;
class VTRouter;

// The access-denied card's way out: log the button's two events, then go to its route, awaiting
// nothing (the button is busy only while the action starts). A page
// model creates the card's model, owns it and hands it to the card.
class NoPermissionCardModel : public VantorModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by page models")

public:
    NoPermissionCardModel(QString elementType, VTRouter *router, const AnalyticsLogger *analytics,
                          QObject *parent);

    void dispose() override {}

protected:
    void initState(QObject *) override {}
    void logAndGo(const QString &firstEvent, const QString &routeName,
                  const QMap<QString, QString> &queryParameters);

private:
    VTRouter *m_router;
    const AnalyticsLogger *m_analytics;
};

class NoPermissionComponentModel : public NoPermissionCardModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by page models")

public:
    NoPermissionComponentModel(VTRouter *router, const AnalyticsLogger *analytics, QObject *parent = nullptr);

    // "Zurück": back to the home page, which loads the timetable again.
    Q_INVOKABLE void onBackToHomeTap();
};

class NoPermissionComponentTimetableModel : public NoPermissionCardModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by page models")

public:
    NoPermissionComponentTimetableModel(VTRouter *router, const AnalyticsLogger *analytics,
                                        QObject *parent = nullptr);

    // "Mensa": the signed-in user's weekly menu.
    Q_INVOKABLE void onOpenCafeteriaTap();
};

NoPermissionComponentModel *
createNoPermissionComponentModel(VTRouter *router, const AnalyticsLogger *analytics, QObject *parent);
NoPermissionComponentTimetableModel *
createNoPermissionComponentTimetableModel(VTRouter *router, const AnalyticsLogger *analytics,
                                          QObject *parent);

#pragma once

#include "backend/analytics/analytics_logger.h"
#include "vantor/json/json_value.h"

#include <QPointF>
#include <QVariantMap>

#include <functional>

// Where a tap on a lesson card leads.
struct LessonTapTargets {
    const AnalyticsLogger *analytics = &AnalyticsLogger::collectionOff();
    // The lunch dialog with the lunch break's menu; unset: the detail dialog is shown instead.
    std::function<void(const Json &menu)> showLunchMenu;
    // The detail dialog with the dialog's look, its centre on the given window point.
    std::function<void(const QVariantMap &look, QPointF centre)> showLessonDialog;
};

// The one tap action of the three lesson cards: logs the card's event, then opens the detail
// dialog over the card, or for a lunch break with a menu the lunch dialog.
void handleLessonTap(const LessonTapTargets &targets, const Json &lesson, const QString &cardEvent,
                     QPointF cardCentre);

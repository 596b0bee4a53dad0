#pragma once

#include "vantor/nav/param_type.h"
#include "vantor/nav/param_value.h"

#include <QMap>
#include <QString>

#include <optional>

// What the router knows of one navigation: texts from the path and the query, and the typed
// values of the extra map (the transition record, or parameters from a tapped notification).
struct VTRouteState {
    QMap<QString, QString> pathParameters;
    QMap<QString, QString> queryParameters;
    ParamMap extraMap;

    // Path parameters, then query parameters, then the extra map; a later entry wins.
    ParamMap allParams() const;

    // The extra map's transition record, else TransitionInfo::appDefault().
    TransitionInfo transitionInfo() const;
};

// The parameters of one navigation as a page builder reads them.
class VTParameters {
public:
    explicit VTParameters(VTRouteState state)
        : m_state(std::move(state)) {}

    const VTRouteState &state() const { return m_state; }

    // No parameter, or only the transition record.
    bool isEmpty() const;

    // None when absent; a text is decoded for the kind; a typed value is given as it is.
    std::optional<ParamValue> getParam(const QString &name, ParamType kind) const;

private:
    VTRouteState m_state;
};

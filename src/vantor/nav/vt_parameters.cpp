/*
 * Merges a navigation's path texts, query texts and typed extra-map values into one map and reads
 * single parameters from it. Texts are decoded for the asked kind through deserializeParam, while
 * typed extra-map values are returned unchanged.
 */
#include "vantor/nav/vt_parameters.h"

#include "vantor/nav/serialize_param.h"

ParamMap VTRouteState::allParams() const {
    ParamMap params;
    // insert_or_assign lets a later source replace an earlier one under the same name, e.g. path
    // id "3" and query id "4" give "4".
    for (const QMap<QString, QString> *texts : {&pathParameters, &queryParameters})
        for (auto it = texts->cbegin(); it != texts->cend(); ++it)
            params.insert_or_assign(it.key(), it.value());
    for (const auto &[name, value] : extraMap)
        params.insert_or_assign(name, value);
    return params;
}

TransitionInfo VTRouteState::transitionInfo() const {
    const auto found = extraMap.find(transitionInfoKey());
    if (found != extraMap.end())
        if (const auto *info = std::get_if<TransitionInfo>(&found->second))
            return *info;
    return TransitionInfo::appDefault();
}

bool VTParameters::isEmpty() const {
    const size_t count = m_state.allParams().size();
    // allParams counts the transition record, so a map holding only that record counts as empty.
    return count == 0 || (count == 1 && m_state.extraMap.contains(transitionInfoKey()));
}

std::optional<ParamValue> VTParameters::getParam(const QString &name, ParamType kind) const {
    const ParamMap params = m_state.allParams();
    const auto found = params.find(name);
    if (found == params.end())
        return std::nullopt;
    if (const auto *text = std::get_if<QString>(&found->second))
        return deserializeParam(*text, kind);
    return found->second;
}

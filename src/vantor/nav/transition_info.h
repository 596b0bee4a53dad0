#pragma once

#include <QString>
#include <Qt>

#include <chrono>
#include <optional>

enum class PageTransitionType { Fade };

// How a page is shown; travels in a navigation's extra map under transitionInfoKey().
struct TransitionInfo {
    bool hasTransition = false;
    PageTransitionType transitionType = PageTransitionType::Fade;
    std::chrono::milliseconds duration{300};
    std::optional<Qt::Alignment> alignment{};

    // Used when a navigation passes no record.
    static TransitionInfo appDefault() { return {}; }

    friend bool operator==(const TransitionInfo &, const TransitionInfo &) = default;
};

inline QString transitionInfoKey() {
    return QStringLiteral("__transition_info__");
}

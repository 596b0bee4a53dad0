#pragma once

#include <chrono>
#include <functional>

// Counts the time a notice stays on screen. The program counts real time; a test moves its own, so
// that it never sits through a notice.
class NoticeTimer {
public:
    virtual ~NoticeTimer() = default;
    // Calls timeUp once the duration has passed; a new start replaces the countdown under way.
    virtual void start(std::chrono::milliseconds duration, std::function<void()> timeUp) = 0;
    virtual void stop() = 0;
};

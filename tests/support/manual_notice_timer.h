#pragma once

#include "vantor/notice_timer.h"

#include <utility>

// Notice time that passes only when the test says so: a notice stays on screen until then.
class ManualNoticeTimer : public NoticeTimer {
public:
    void start(std::chrono::milliseconds, std::function<void()> timeUp) override {
        m_timeUp = std::move(timeUp);
    }
    void stop() override { m_timeUp = nullptr; }
    // Ends the notice on screen as its time running out would; false when none is showing.
    bool runOut() {
        if (!m_timeUp)
            return false;
        std::exchange(m_timeUp, nullptr)();
        return true;
    }

private:
    std::function<void()> m_timeUp;
};

#pragma once

#include "vantor/change_notifier.h"
#include "vantor_stopwatch.h"

#include <QtQml/qqmlregistration.h>

// The page model's handle on a timer control's stopwatch.
class VantorTimerController : public ChangeNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by a page model")

public:
    explicit VantorTimerController(VantorStopwatch *stopwatch, QObject *parent = nullptr);

    VantorStopwatch *stopwatch() const { return m_stopwatch; }

    // Starts the stopwatch, then tells the listeners.
    Q_INVOKABLE void onStartTimer();
    // Disposes the stopwatch, then stops telling anyone.
    void dispose();

private:
    VantorStopwatch *m_stopwatch;
};

#pragma once

#include "shell/page_model.h"
#include "vantor/kit/vantor_timer_controller.h"

// The chat tab: the chat service opens in the system browser with the access token. A
// three-second count-down hides the card behind a spinner after every opening. The count-down
// reads the services' clock.
class ZelvoGptModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(VantorTimerController *timerController READ timerController CONSTANT)
    Q_PROPERTY(int timerInitialMs READ timerInitialMs CONSTANT)

public:
    explicit ZelvoGptModel(QObject *parent = nullptr);
    ~ZelvoGptModel() override;

    bool isLoading() const { return m_isLoading; }
    VantorTimerController *timerController() const { return m_timerController; }
    static int timerInitialMs() { return 3000; }

    // After the first frame: starts the count-down.
    Q_INVOKABLE void startCountDown();
    // The count-down has ended: the card shows.
    Q_INVOKABLE void countDownEnded();
    // "Chat im Browser öffnen": the address is made at the press, so it carries the token of
    // that moment.
    Q_INVOKABLE void openChat() const;

    void dispose() override;

private:
    VantorTimerController *m_timerController;
    bool m_isLoading = true;
};

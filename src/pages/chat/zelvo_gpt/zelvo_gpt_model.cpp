/*
 * Runs the chat tab: a timer controller, whose stopwatch reads the context clock in milliseconds,
 * counts down; startCountDown logs and starts it, countDownEnded logs, clears isLoading and emits
 * changed, and openChat builds the token address at the press and hands it to the URL launcher.
 */
#include "zelvo_gpt_model.h"

#include "app_state.h"
#include "chat_address.h"
#include "vantor/kit/url_launcher.h"

#include <build_config.h>

using namespace Qt::StringLiterals;

ZelvoGptModel::ZelvoGptModel(QObject *parent)
    : PageModel(u"ZelvoGptWidget"_s, u"zelvo-gpt"_s, parent)
    , m_timerController(new VantorTimerController(new VantorStopwatch([this] {
                                                      return std::chrono::milliseconds(
                                                          context().now().toMSecsSinceEpoch());
                                                  }),
                                                  this)) {}

ZelvoGptModel::~ZelvoGptModel() {
    dispose();
}

void ZelvoGptModel::startCountDown() {
    log(u"ZELVO_GPT_PAGE_zelvo-gpt_ON_INIT_STATE"_s);
    log(u"zelvo-gpt_timer"_s);
    m_timerController->onStartTimer();
}

void ZelvoGptModel::countDownEnded() {
    log(u"ZELVO_GPT_PAGE_Timer_eplooncs_ON_TIMER_END"_s);
    log(u"Timer_update_page_state"_s);
    m_isLoading = false;
    emit changed();
}

void ZelvoGptModel::openChat() const {
    const std::optional<QUrl> address =
        chatAddress(QString::fromUtf8(BuildConfig::chatAddress), context().appState->access());
    // Without an acceptable address nothing is launched; the debug line is the only trace.
    if (!address) {
        qDebug() << "The chat address is neither https nor on this computer; it is not opened";
        return;
    }
    if (context().urlLauncher)
        context().urlLauncher->launchExternal(address->toString(QUrl::FullyEncoded));
}

void ZelvoGptModel::dispose() {
    m_timerController->dispose();
}

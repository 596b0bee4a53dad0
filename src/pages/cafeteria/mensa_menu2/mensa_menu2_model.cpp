#include "mensa_menu2_model.h"

#include "app_state.h"
#include "backend/api_requests/api_calls.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

MensaMenu2Model::MensaMenu2Model(QObject *parent)
    : WeeklyMenuModel(u"MensaMenu2Widget"_s, parent) {}

QString MensaMenu2Model::screenName() const {
    return u"MensaMenu2"_s;
}

QString MensaMenu2Model::mealTapEvent() const {
    return u"MENSA_MENU2_Container_bktmm206_ON_TAP"_s;
}

void MensaMenu2Model::build() {
    if (!m_storeWatch)
        m_storeWatch = connect(context().appState, &VTAppState::changed, this, &MensaMenu2Model::build);
    fetch();
}

QCoro::Task<> MensaMenu2Model::fetch() {
    QPointer<MensaMenu2Model> self(this);
    const int serial = nextRequest();
    VTAppState &state = *context().appState;
    const BackendEndpoint backend = context().backend;
    const QString access = state.access();
    const QString scheme = state.isParentalMode() ? u"Custom"_s : u"Bearer"_s;
    // A named request: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    std::function<QCoro::Task<ApiCallResponse>()> request = [backend, access, scheme] {
        return GetMensaWeeklyCall::call(backend, access, scheme);
    };
    try {
        const ApiCallResponse response = co_await state.mensa(std::move(request));
        if (self)
            self->showAnswer(serial, response);
    } catch (const std::exception &error) {
        qDebug() << "Loading the weekly menu failed:" << error.what();
    }
}

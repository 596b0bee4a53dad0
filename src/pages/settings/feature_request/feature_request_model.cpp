/*
 * Sends a feature request or bug report. The kind comes from the choice controller and the text
 * from the description. After an await the router is used only while the sheet's model still
 * exists. The keyboard height is passed on from the input method.
 */
#include "feature_request_model.h"

#include "actions/shared_write.h"
#include "app_state.h"
#include "backend/api_requests/api_calls.h"
#include "backend/notices/notice_kind.h"
#include "vantor/nav/vt_router.h"
#include "vantor/snack_bar_service.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QRectF>

using namespace Qt::StringLiterals;

FeatureRequestModel::FeatureRequestModel(QObject *parent)
    : PageModel(u"FeatureRequestWidget"_s, QString(), parent) {
    // Every change of the keyboard rectangle is forwarded as a height change.
    if (QInputMethod *keyboard = QGuiApplication::inputMethod())
        connect(keyboard, &QInputMethod::keyboardRectangleChanged, this,
                &FeatureRequestModel::keyboardHeightChanged);
}

qreal FeatureRequestModel::keyboardHeight() const {
    const QInputMethod *keyboard = QGuiApplication::inputMethod();
    // Without an input method the height is 0.
    return keyboard ? keyboard->keyboardRectangle().height() : 0;
}

QStringList FeatureRequestModel::requestKinds() const {
    return {u"Feature Request"_s, u"Bug"_s};
}

void FeatureRequestModel::setDescription(const QString &description) {
    // Setting the same text emits no changed.
    if (description == m_description)
        return;
    m_description = description;
    emit changed();
}

QCoro::Task<> FeatureRequestModel::sendTask(int entryId) {
    const AppContext ctx = context();
    // The guard decides below whether the sheet may be closed.
    QPointer<FeatureRequestModel> self(this);
    log(u"FEATURE_REQUEST_COMP_SENDEN_BTN_ON_TAP"_s);
    // The description is copied so that typing during the request does not change what is sent.
    const QString description = m_description;
    if (description.isEmpty()) {
        log(u"Button_show_snack_bar"_s);
        ctx.snackBars->show({u"Bitte gib eine Beschreibung ein!"_s, noticeColor(NoticeKind::Alert), 4000});
        co_return;
    }
    // Any kind other than exactly "Bug" is sent as a feature request.
    const bool bug = m_requestKind.value() == u"Bug"_s;
    log(u"Button_backend_call"_s);
    QCoro::Task<ApiCallResponse> write = writeWithRenewal(ctx, [ctx, bug, description] {
        if (bug)
            return BugCall::call(ctx.backend, ctx.appState->access(), description);
        return FeatureCall::call(ctx.backend, ctx.appState->access(), description);
    });
    const ApiCallResponse answer = co_await std::move(write);
    ctx.analytics->logFirebaseEvent(u"Button_show_snack_bar"_s);
    // On failure the sheet stays open with its text.
    if (!answer.succeeded()) {
        ctx.snackBars->show({u"Fehlgeschlagen"_s, noticeColor(NoticeKind::Alert), 4000});
        co_return;
    }
    ctx.snackBars->show({u"Gesendet"_s, noticeColor(NoticeKind::Success), 4000});
    ctx.analytics->logFirebaseEvent(u"Button_close_dialog_drawer_etc"_s);
    // entryId names the router stack entry of this sheet.
    if (self)
        ctx.router->closeEntry(entryId);
}

void FeatureRequestModel::close(int entryId) const {
    log(u"FEATURE_REQUEST_close_rounded_ICN_ON_TAP"_s);
    log(u"IconButton_close_dialog_drawer_etc"_s);
    context().router->closeEntry(entryId);
}

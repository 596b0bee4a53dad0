#include "pages/entry/shared/cloud_mirror.h"

#include "actions/shared_actions.h"
#include "auth/app_state_notifier.h"
#include "auth/cloud_accounts.h"
#include "shell/page_model.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCloudMirror, "tafelo.entry.mirror")

namespace {

// The first sign-in fails by design while the account does not exist yet: its authentication
// error is not shown. Should the account exist with another secret, creating it fails visibly.
enum class Step { FirstSignIn, Create, SignIn };

// One cloud step; false when it ended in an error that is not an authentication error.
QCoro::Task<bool> runStep(AppContext context, Step step, QString typedEmail, QString secret,
                          MirrorCreationEvents creationEvents, MirrorRole role) {
    const bool create = step == Step::Create;
    context.analytics->logFirebaseEvent(create ? creationEvents.actionBlock
                                               : u"LogInFirebase_action_block"_s);
    const QString verified = co_await verifyEmail(context, typedEmail);
    const QString email = role == MirrorRole::Parent ? parentMirrorEmail(verified) : verified;
    context.analytics->logFirebaseEvent(create ? creationEvents.auth : u"LogInFirebase_auth"_s);
    if (context.notifier)
        context.notifier->prepareAuthEvent();
    // One await a statement: an await inside a conditional expression is miscompiled by g++ 12.
    const AuthErrorNotice notice =
        step == Step::FirstSignIn ? AuthErrorNotice::Quiet : AuthErrorNotice::Shown;
    CloudAccountOutcome outcome;
    if (create)
        outcome = co_await context.cloudAccounts->createAccountWithEmail(email, secret);
    else
        outcome = co_await context.cloudAccounts->signInWithEmail(email, secret, notice);
    if (outcome.error) {
        qCDebug(lcCloudMirror) << "cloud step failed:" << *outcome.error;
        co_return false;
    }
    co_return true;
}

} // namespace

QString parentMirrorEmail(const QString &studentEmail) {
    const qsizetype at = studentEmail.lastIndexOf(u'@');
    return QString(studentEmail).insert(at < 0 ? studentEmail.size() : at, u"+parent"_s);
}

QCoro::Task<> mirrorSignIn(AppContext context, QString typedEmail, QString secret,
                           MirrorCreationEvents creationEvents, MirrorRole role) {
    if (!context.cloudAccounts) {
        qCDebug(lcCloudMirror) << "no cloud client: the sign-in is not mirrored";
        co_return;
    }
    context.analytics->logFirebaseEvent(u"LoginCreate_action_block"_s);
    if (!co_await runStep(context, Step::FirstSignIn, typedEmail, secret, creationEvents, role))
        co_return;
    if (context.cloudAccounts->hasCurrentUserReference())
        co_return;
    context.analytics->logFirebaseEvent(u"LoginCreate_action_block"_s);
    if (!co_await runStep(context, Step::Create, typedEmail, secret, creationEvents, role))
        co_return;
    context.analytics->logFirebaseEvent(u"LoginCreate_action_block"_s);
    co_await runStep(context, Step::SignIn, typedEmail, secret, creationEvents, role);
}

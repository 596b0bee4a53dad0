/*
 * Shares a text through a mailto draft and the clipboard, with a notice. Each step is skipped when
 * its service or the GUI application is missing.
 */
#include "text_sharing.h"

#include "backend/notices/notice_kind.h"
#include "vantor/kit/url_launcher.h"
#include "vantor/snack_bar_service.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

void copyToClipboard(const QString &text) {
    // A plain QCoreApplication, for example in tests, has no clipboard.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(text);
}

QUrl emailDraftAddress(const QString &body) {
    // Besides the unreserved characters, ! ~ * ' ( ) stay literal. For example, "a b&c" becomes
    // "mailto:?body=a%20b%26c".
    return QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(body, "!~*'()"), QUrl::StrictMode);
}

void shareByEmail(const AppContext &context, const QString &text) {
    if (context.urlLauncher)
        context.urlLauncher->launchExternal(emailDraftAddress(text).toString(QUrl::FullyEncoded));
    copyToClipboard(text);
    if (context.snackBars)
        context.snackBars->show({u"Text kopiert!"_s, noticeColor(NoticeKind::Success), 4000});
}

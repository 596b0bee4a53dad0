/*
 * Keeps one installed launcher in a file-level pointer: the first instance constructed claims it
 * and clears it on destruction, and the QML singleton factory returns it, creating one parented to
 * the engine and without snack bars if none exists. Launches parse strictly, open through
 * QDesktopServices, and report failures as a debug line plus a notice.
 */
#include "url_launcher.h"

#include "vantor/kit/vantor_theme.h"
#include "vantor/snack_bar_service.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
UrlLauncher *s_installed = nullptr;

// The query and the fragment can carry a token or a message, so a debug line leaves them out.
QString withoutQuery(const QString &address) {
    // For "a/p?t=1#x" the result is "a/p".
    return address.section(u'?', 0, 0).section(u'#', 0, 0);
}
} // namespace

UrlLauncher::UrlLauncher(SnackBarService *notices, QObject *parent)
    : QObject(parent)
    , m_notices(notices) {
    if (!s_installed)
        s_installed = this;
}

UrlLauncher::~UrlLauncher() {
    if (s_installed == this)
        s_installed = nullptr;
}

UrlLauncher *UrlLauncher::create(QQmlEngine *engine, QJSEngine *) {
    if (!s_installed)
        new UrlLauncher(nullptr, engine);
    // C++ ownership keeps the QML engine from deleting the shared instance.
    QJSEngine::setObjectOwnership(s_installed, QJSEngine::CppOwnership);
    return s_installed;
}

bool UrlLauncher::launchExternal(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return failed(u"Could not launch "_s + withoutQuery(address) + u": not an absolute address"_s);
    if (!open(url))
        return failed(u"Could not launch "_s + url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment) +
                      u": no application opened it"_s);
    return true;
}

bool UrlLauncher::failed(const QString &line) {
    qDebug().noquote() << line;
    if (m_notices)
        m_notices->show({u"Fehlgeschlagen"_s, QColor::fromRgba(VantorTheme::errorRgb), 4000});
    return false;
}

bool UrlLauncher::open(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

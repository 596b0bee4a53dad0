#include "url_launcher.h"

#include <QDesktopServices>
#include <QJSEngine>
#include <QQmlEngine>

namespace {
UrlLauncher *s_installed = nullptr;
}

UrlLauncher::UrlLauncher(QObject *parent)
    : QObject(parent) {
    if (!s_installed)
        s_installed = this;
}

UrlLauncher::~UrlLauncher() {
    if (s_installed == this)
        s_installed = nullptr;
}

UrlLauncher *UrlLauncher::create(QQmlEngine *engine, QJSEngine *) {
    if (!s_installed)
        new UrlLauncher(engine);
    QJSEngine::setObjectOwnership(s_installed, QJSEngine::CppOwnership);
    return s_installed;
}

bool UrlLauncher::launchExternal(const QString &address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return false;
    return open(url);
}

bool UrlLauncher::open(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

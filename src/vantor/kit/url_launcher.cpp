#include "url_launcher.h"

#include <QDebug>
#include <QDesktopServices>
#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {
UrlLauncher *s_installed = nullptr;

// The query and the fragment can carry a token or a message, so a debug line leaves them out.
QString withoutQuery(const QString &address) {
    return address.section(u'?', 0, 0).section(u'#', 0, 0);
}
} // namespace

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
    if (!url.isValid() || url.isRelative()) {
        qDebug().noquote() << u"Could not launch "_s + withoutQuery(address) + u": not an absolute address"_s;
        return false;
    }
    if (!open(url)) {
        qDebug().noquote() << u"Could not launch "_s +
                                  url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment) +
                                  u": no application opened it"_s;
        return false;
    }
    return true;
}

bool UrlLauncher::open(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

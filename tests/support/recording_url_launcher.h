#pragma once

#include "vantor/kit/url_launcher.h"

#include <QStringList>

// Records the addresses the code asks to open instead of starting a browser.
class RecordingUrlLauncher : public UrlLauncher {
public:
    explicit RecordingUrlLauncher(SnackBarService *notices = nullptr)
        : UrlLauncher(notices) {}

    QStringList opened() const { return m_opened; }
    // False plays a system where nothing handles the addresses.
    bool opens = true;

protected:
    bool open(const QUrl &url) override {
        m_opened.append(url.toString(QUrl::FullyEncoded));
        return opens;
    }

private:
    QStringList m_opened;
};

#pragma once

#include "vantor/kit/url_launcher.h"

#include <QStringList>

// Records the addresses the code asks to open instead of starting a browser.
class RecordingUrlLauncher : public UrlLauncher {
public:
    RecordingUrlLauncher()
        : UrlLauncher(nullptr) {}

    QStringList opened() const { return m_opened; }

protected:
    bool open(const QUrl &url) override {
        m_opened.append(url.toString(QUrl::FullyEncoded));
        return true;
    }

private:
    QStringList m_opened;
};

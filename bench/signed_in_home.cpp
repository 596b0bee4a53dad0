#include "signed_in_home.h"

#include "vantor/storage/preferences_store.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// The home page's notice once its own load of the week is stored and shown.
const QByteArray weekShown = "notice on screen: \"Stundenplan aktualisiert!\"";

} // namespace

bool SignedInHome::signIn() {
    if (!m_run.startBackend())
        return false;
    // The school and the e-mail of an earlier sign-in are preset; the password is typed.
    {
        QDir().mkpath(m_run.dataFolder());
        PreferencesStore preferences(m_run.dataFolder());
        preferences.load();
        if (!preferences.setValue(u"vt_previousSchool"_s, u"Gymnasium Münsterplatz"_s) ||
            !preferences.setValue(u"vt_previousUser"_s, u"lena.meier@gymi-muensterplatz.ch"_s))
            return false;
    }
    const bool signedIn = m_run.start() && m_run.shows("school list in: 3 schools") &&
                          m_run.press({u"Tab"_s}) && m_run.type(u"Tafelo-Demo-2026"_s) &&
                          m_run.press({u"Tab"_s, u"space"_s}) &&
                          m_run.shows("page on screen \"HomePageWidget\"", 30000) && m_run.shows(weekShown);
    m_run.stop();
    return signedIn;
}

StartOrder SignedInHome::nextStart(bool software) {
    StartOrder order{.program = QStringLiteral(TAFELO_DEV_BINARY),
                     .environment = startEnvironment(m_run.homeFolder(), software),
                     .readyLine = weekShown};
    if (m_run.startBackend())
        order.environment.insert(u"TAFELO_DEV_BACKEND"_s, m_run.backend().baseUrl());
    return order;
}

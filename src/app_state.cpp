/*
 * Implements VTAppState from its field lists: initialisers, codec-checked preference setters,
 * secret setters that persist at once, and a start-up load that reads preferences synchronously
 * and secrets through the credential store with a bounded wait. Setters only mark their area in
 * m_changedAreas, and update() later turns the marked areas into signals. Secrets set after the
 * load began are recorded so that a slower read cannot overwrite them.
 */
#include "app_state.h"

#include <QCoro/QCoroSignal>
#include <QDebug>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Default for Grades before anything is loaded or after a reset: one demo course with one grade.
Json demoGrades() {
    return Json::parse(
        R"([{"courseId":"30767","courseName":"DemoFach","courseShort":"Dem","courseCounts":true,)"
        R"("grades":[{"id":44,"title":"Prüfung 1","date":"2024-10-02","gradeWeight":"1",)"
        R"("value":"4.5","isGradeStroked":"0","plusPoints":0.5,"isPlusPointsPositive":" "}],)"
        R"("info":{"average":4.5,"averageCounter":1,"isAverageEnough":" ","plusPoints":0.5,)"
        R"("isPlusPointsPositive":" ","weightAverage":1,"weight":1}}])");
}

Json demoGradeInfo() {
    return Json::parse(R"({"average":4.5,"averageCounter":3,"isAverageEnough":"True","plusPoints":0.5,)"
                       R"("isPlusPointsPositive":"True","periodName":"Demosemester 2024/25","periodId":81})");
}

Json defaultPersonalInfo() {
    return Json::parse(R"({"Vorname":" ","Nachname":" ","EMail":" "})");
}

QStringList defaultTimetableDates() {
    return QStringList(5, u"--"_s);
}

QList<bool> defaultNotificationManagement() {
    return {true, true, true, true, false, true, true, false, false};
}

// Secrets travel as text: tokens as they are, the parent-access record as JSON text.
QString secretText(const QString &value) {
    return value;
}
QString secretText(const Json &value) {
    return writeJsonText(value);
}
void applySecretText(QString &field, const QString &text) {
    field = text;
}
void applySecretText(Json &field, const QString &text) {
    // Text that does not decode leaves the field at its previous value.
    if (auto value = decodePersistedJson(text))
        field = std::move(*value);
}

// Memory and file keep the previous value; the refused value is not shown, it may be long.
void refuseValue(const QString &key) {
    qDebug().noquote()
        << u"Refused to store a value of the wrong kind in %1; the previous value is kept."_s.arg(key);
}

} // namespace

#define VT_INITIALISE_PREFERENCE(Type, name, setter, codec, init, ...) , m_##name(init)
#define VT_INITIALISE_SECRET(Type, name, setter, init, ...) , m_##name(init)

VTAppState::VTAppState(PreferencesStore &prefs, CredentialStore &credentials, QObject *parent)
    : ChangeNotifier(parent)
    , m_prefs(prefs)
    , m_credentials(credentials) VT_PREFERENCE_FIELDS(VT_INITIALISE_PREFERENCE)
          VT_SECRET_FIELDS(VT_INITIALISE_SECRET) {}

// A value its codec refuses changes neither memory nor file. A value equal to the current one is
// still written but marks no area, so no signal follows.
#define VT_DEFINE_PREFERENCE_SETTER(Type, name, setter, codec, init, area)                                   \
    void VTAppState::setter(Type value) {                                                                    \
        if (!codecAccepts<codec>(value)) {                                                                   \
            refuseValue(QStringLiteral("vt_" #name));                                                        \
            return;                                                                                          \
        }                                                                                                    \
        if (m_##name != value)                                                                               \
            touch(area);                                                                                     \
        m_##name = std::move(value);                                                                         \
        m_prefs.setValue(QStringLiteral("vt_" #name), codec::encode(m_##name));                              \
    }
VT_PREFERENCE_FIELDS(VT_DEFINE_PREFERENCE_SETTER)

#define VT_DEFINE_SECRET_SETTER(Type, name, setter, init, area)                                              \
    void VTAppState::setter(Type value) {                                                                    \
        if (m_##name != value)                                                                               \
            touch(area);                                                                                     \
        m_##name = std::move(value);                                                                         \
        const QString key = QStringLiteral("vt_" #name);                                                     \
        m_secretsSetSinceLoad.insert(key);                                                                   \
        storeSecret(key, secretText(m_##name));                                                              \
    }
VT_SECRET_FIELDS(VT_DEFINE_SECRET_SETTER)

QCoro::Task<> VTAppState::initializePersistedState(std::chrono::milliseconds secretWait) {
    // Cleared first so that only secrets set during this load's reads take priority over what the
    // store returns.
    m_secretsSetSinceLoad.clear();
#define VT_READ_SECRET(Type, name, ...) readSecret(QStringLiteral("vt_" #name), m_##name);
    VT_SECRET_FIELDS(VT_READ_SECRET)

#define VT_LOAD_PREFERENCE(Type, name, setter, codec, init, area)                                            \
    codec::load(m_prefs, QStringLiteral("vt_" #name), m_##name);
    VT_PREFERENCE_FIELDS(VT_LOAD_PREFERENCE)

    if (m_pendingSecretReads > 0)
        co_await qCoro(this, &VTAppState::secretsLoaded, secretWait);
    // From here on, a read that answers announces its value through update(). If the wait timed
    // out, the pending reads still finish later.
    m_startupWaitOver = true;
}

template <typename T> void VTAppState::readSecret(const QString &key, T &field) {
    // Counted before the callback can run, so each decrement has a matching increment.
    ++m_pendingSecretReads;
    QCoro::connect(m_credentials.read(key), this, [this, key, &field](const CredentialRead &read) {
        const bool late = m_startupWaitOver;
        // An unavailable store still counts as an answer, so the count can reach zero; later
        // writes are then skipped.
        if (read.status == CredentialRead::Status::Unavailable)
            credentialStoreUnavailable();
        else if (read.status == CredentialRead::Status::Found && !m_secretsSetSinceLoad.contains(key)) {
            applySecretText(field, read.value);
            touch(StoreArea::Session);
        }
        // After the wait, the empty update emits changed plus the signal of every area marked so
        // far, including Session when a value was applied.
        if (late)
            update([] {});
        if (--m_pendingSecretReads == 0)
            emit secretsLoaded();
    });
}

void VTAppState::storeSecret(const QString &key, const QString &text) {
    // Once the store is known to be unavailable, values stay in memory only.
    if (m_credentialsUnavailable)
        return;
    // A refused write loses this value alone; the store stays in use for the others.
    QCoro::connect(m_credentials.write(key, text), this, [key](bool written) {
        if (!written)
            qDebug().noquote() << u"The credential store refused to keep %1."_s.arg(key);
    });
}

void VTAppState::credentialStoreUnavailable() {
    // Reported once, however many reads find the store unavailable.
    if (m_credentialsUnavailable)
        return;
    m_credentialsUnavailable = true;
    qDebug().noquote()
        << u"No credential store is available: the sign-in cannot be remembered after this run."_s;
}

bool VTAppState::updateNotificationManagementAtIndex(qsizetype index,
                                                     const std::function<bool(bool)> &update) {
    if (index < 0 || index >= m_NotificationManagement.size())
        return false;
    QList<bool> flags = m_NotificationManagement;
    flags[index] = update(flags[index]);
    // Goes through the setter, so the codec check, area mark and write all apply to the edited
    // copy.
    setNotificationManagement(std::move(flags));
    return true;
}

void VTAppState::resetFieldsExcept(const QSet<QString> &keep) {
// Names are compared without the vt_ prefix, for example refresh or Grades.
#define VT_RESET_PREFERENCE(Type, name, setter, codec, init, area)                                           \
    if (!keep.contains(QStringLiteral(#name)))                                                               \
        setter(init);
#define VT_RESET_SECRET(Type, name, setter, init, area)                                                      \
    if (!keep.contains(QStringLiteral(#name)))                                                               \
        setter(init);
    // Preferences are reset before secrets, in list order; each setter marks its area, so the next
    // update() announces the reset.
    VT_PREFERENCE_FIELDS(VT_RESET_PREFERENCE)
    VT_SECRET_FIELDS(VT_RESET_SECRET)
#undef VT_RESET_PREFERENCE
#undef VT_RESET_SECRET
}

void VTAppState::startSignInEpoch() {
    m_signInEpoch.advance();
    // Dropping the manager discards it, and the next cachedCafeteriaMenu call creates a new one.
    m_cafeteriaMenu.reset();
}

void VTAppState::update(const std::function<void()> &change) {
    change();
    // Areas are taken and cleared before emitting, so a listener that changes fields starts a
    // fresh set. Marks made outside an update, by a reset for example, are announced here too.
    const quint8 areas = std::exchange(m_changedAreas, 0);
    emit changed();
    // Example: a change that calls setGrades with a new, accepted value and setNews with an equal
    // one emits changed and gradesChanged only.
    const auto tell = [areas](StoreArea area) { return areas & static_cast<quint8>(area); };
    if (tell(StoreArea::Session))
        emit sessionChanged();
    if (tell(StoreArea::Grades))
        emit gradesChanged();
    if (tell(StoreArea::Absences))
        emit absencesChanged();
    if (tell(StoreArea::News))
        emit newsChanged();
    if (tell(StoreArea::Timetable))
        emit timetableChanged();
    if (tell(StoreArea::Settings))
        emit settingsChanged();
}

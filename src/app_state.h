#pragma once

#include "vantor/change_notifier.h"
#include "vantor/json/json_value.h"
#include "vantor/sign_in_epoch.h"
#include "vantor/storage/credential_store.h"
#include "vantor/storage/preference_codecs.h"
#include "vantor/storage/preferences_store.h"

#include <QCoro/QCoroTask>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>

struct ApiCallResponse;
template <typename T> class FutureRequestManager;

// The fields kept in the preferences under "vt_" and the field's name, in load order:
// X(type, name, setter, codec, default, area).
#define VT_PREFERENCE_FIELDS(X)                                                                              \
    X(Json, TimetableResponse, setTimetableResponse, JsonTextCodec, Json(), StoreArea::Timetable)            \
    X(Json, Grades, setGrades, JsonTextCodec, demoGrades(), StoreArea::Grades)                               \
    X(Json, GradeInfo, setGradeInfo, JsonTextCodec, demoGradeInfo(), StoreArea::Grades)                      \
    X(Json, Absences, setAbsences, JsonTextListCodec, Json::array(), StoreArea::Absences)                    \
    X(Json, Delays, setDelays, JsonTextListCodec, Json::array(), StoreArea::Absences)                        \
    X(Json, AbsenceInfo, setAbsenceInfo, JsonTextCodec, Json(), StoreArea::Absences)                         \
    X(Json, News, setNews, JsonTextListCodec, Json::array(), StoreArea::News)                                \
    X(Json, PersonalInfo, setPersonalInfo, JsonTextCodec, defaultPersonalInfo(), StoreArea::Settings)        \
    X(bool, TimetableNotification, setTimetableNotification, FlagCodec, false, StoreArea::Settings)          \
    X(bool, GradeNotification, setGradeNotification, FlagCodec, false, StoreArea::Settings)                  \
    X(int, timetableInitialTabIndex, setTimetableInitialTabIndex, WholeNumberCodec, 0, StoreArea::Timetable) \
    X(bool, isNotFirstStart, setIsNotFirstStart, FlagCodec, false, StoreArea::Session)                       \
    X(Json, semester, setSemester, JsonTextCodec, Json(), StoreArea::Grades)                                 \
    X(bool, isNoGradeInvisible, setIsNoGradeInvisible, FlagCodec, false, StoreArea::Grades)                  \
    X(Json, newsChoice, setNewsChoice, JsonTextListCodec, Json::array(), StoreArea::News)                    \
    X(bool, isReviewed, setIsReviewed, FlagCodec, false, StoreArea::Session)                                 \
    X(QStringList, timetableDates, setTimetableDates, TextListCodec, defaultTimetableDates(),                \
      StoreArea::Timetable)                                                                                  \
    X(bool, isForegroundAgain, setIsForegroundAgain, FlagCodec, false, StoreArea::Session)                   \
    X(QString, fcmToken, setFcmToken, TextCodec, QString(), StoreArea::Session)                              \
    X(Json, TimetableLandscape, setTimetableLandscape, JsonTextListCodec, Json::array(),                     \
      StoreArea::Timetable)                                                                                  \
    X(QList<bool>, NotificationManagement, setNotificationManagement, FlagTextsCodec,                        \
      defaultNotificationManagement(), StoreArea::Settings)                                                  \
    X(bool, isParentalMode, setIsParentalMode, FlagCodec, false, StoreArea::Session)                         \
    X(QString, previousUser, setPreviousUser, TextCodec, QString(), StoreArea::Session)                      \
    X(QString, previousParentUser, setPreviousParentUser, TextCodec, QString(), StoreArea::Session)          \
    X(QString, previousSchool, setPreviousSchool, TextCodec, QString(), StoreArea::Session)

// The fields kept in the credential store under the same keys, never in the preferences file:
// X(type, name, setter, default, area).
#define VT_SECRET_FIELDS(X)                                                                                  \
    X(QString, refresh, setRefresh, u"refresh"_s, StoreArea::Session)                                        \
    X(QString, access, setAccess, u"access"_s, StoreArea::Session)                                           \
    X(Json, ParentAccountData, setParentAccountData, Json(), StoreArea::Session)

// The parts of the store a page follows; each field belongs to one.
enum class StoreArea : quint8 {
    Grades = 1 << 0,
    Absences = 1 << 1,
    News = 1 << 2,
    Timetable = 1 << 3,
    Settings = 1 << 4,
    Session = 1 << 5,
};

// The one store of the application's state. Setters store the value and persist it at once but
// tell nobody; `update` runs a change and then tells its listeners once: `changed` always, and
// the signal of each area whose fields took a new value since the last update.
class VTAppState : public ChangeNotifier {
    Q_OBJECT
    Q_PROPERTY(bool isParentalMode READ isParentalMode NOTIFY sessionChanged)
    Q_PROPERTY(bool isNotFirstStart READ isNotFirstStart NOTIFY sessionChanged)
    Q_PROPERTY(bool isRefreshingGrade READ isRefreshingGrade NOTIFY gradesChanged)
    Q_PROPERTY(bool isNoGradeInvisible READ isNoGradeInvisible NOTIFY gradesChanged)
    Q_PROPERTY(int timetableInitialTabIndex READ timetableInitialTabIndex NOTIFY timetableChanged)
    Q_PROPERTY(QStringList timetableDates READ timetableDates NOTIFY timetableChanged)

public:
    VTAppState(PreferencesStore &prefs, CredentialStore &credentials, QObject *parent = nullptr);

    // Loads every field; secrets are awaited for at most secretWait (a locked wallet can hang a
    // read), and a secret that arrives later is applied then, unless it was set meanwhile. A store
    // that says it is unavailable ends the wait at once.
    QCoro::Task<> initializePersistedState(std::chrono::milliseconds secretWait = std::chrono::seconds(20));

#define VT_DECLARE_ACCESSORS(Type, name, setter, ...)                                                        \
    const Type &name() const {                                                                               \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(Type value);
    VT_PREFERENCE_FIELDS(VT_DECLARE_ACCESSORS)
    VT_SECRET_FIELDS(VT_DECLARE_ACCESSORS)
#undef VT_DECLARE_ACCESSORS

    bool isRefreshingGrade() const {
        return m_isRefreshingGrade;
    }
    void setIsRefreshingGrade(bool value) {
        if (m_isRefreshingGrade != value)
            touch(StoreArea::Grades);
        m_isRefreshingGrade = value;
    }

    // Replaces the flag at index by update(flag) and persists the whole list; false when the
    // index is outside the list, which then stays unchanged and unwritten.
    bool updateNotificationManagementAtIndex(qsizetype index, const std::function<bool(bool)> &update);

    void update(const std::function<void()> &change);

    // A sign-in or a log-out: from now on no answer to a request sent before stores, renews or
    // navigates, and this run's cafeteria answer is asked for again.
    void startSignInEpoch();
    const SignInEpoch &signInEpoch() const {
        return m_signInEpoch;
    }

    // Stores every persisted and secret field whose name is not in keep back at its default,
    // each through its setter. Notifies nobody.
    void resetFieldsExcept(const QSet<QString> &keep);

    // The cafeteria menu answer of this run: the first call runs request, later calls get its
    // answer (waiting while it runs). A failed answer (status outside 200-299) is handed to its
    // waiters but not kept, so the next call asks again. Defined with the backend, which owns
    // the answer type.
    QCoro::Task<ApiCallResponse> cachedCafeteriaMenu(std::function<QCoro::Task<ApiCallResponse>()> request);

signals:
    // Every secret read of the start-up has answered.
    void secretsLoaded();
    void gradesChanged();
    void absencesChanged();
    void newsChanged();
    void timetableChanged();
    void settingsChanged();
    void sessionChanged();

private:
    void touch(StoreArea area) {
        m_changedAreas |= static_cast<quint8>(area);
    }
    template <typename T> void readSecret(const QString &key, T &field);
    void storeSecret(const QString &key, const QString &text);
    void credentialStoreUnavailable();

    PreferencesStore &m_prefs;
    CredentialStore &m_credentials;

#define VT_DECLARE_FIELD(Type, name, ...) Type m_##name;
    VT_PREFERENCE_FIELDS(VT_DECLARE_FIELD)
    VT_SECRET_FIELDS(VT_DECLARE_FIELD)
#undef VT_DECLARE_FIELD
    bool m_isRefreshingGrade = false;
    quint8 m_changedAreas = 0;
    SignInEpoch m_signInEpoch;

    int m_pendingSecretReads = 0;
    bool m_startupWaitOver = false;
    bool m_credentialsUnavailable = false;
    QSet<QString> m_secretsSetSinceLoad;
    // Made on first use; shared_ptr so that the core may destroy it without the answer type.
    std::shared_ptr<FutureRequestManager<ApiCallResponse>> m_cafeteriaMenu;
};

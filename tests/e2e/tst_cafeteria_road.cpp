#include "app_state.h"
#include "auth/app_state_notifier.h"
#include "backend/api_requests/api_calls.h"
#include "cafeteria_component_model.h"
#include "custom_code/navigation/route_resolution.h"
#include "demo_account.h"
#include "dev_backend.h"
#include "lunch_menu_dialog.h"
#include "meal_details_model.h"
#include "memory_credential_store.h"
#include "mensa_menu2_model.h"
#include "mensa_menu2_only_mensa_model.h"
#include "pages/pages.h"
#include "shell/app_services.h"
#include "vantor/json/json_field.h"
#include "vantor/storage/preferences_store.h"
#include "vantor/theme/application_fonts.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// The application's window content: the navigation stack in the dark theme, phone sized.
const QByteArray windowQml = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tafelo.Kit
import Tafelo.Shell
Window {
    width: 420; height: 860; visible: true
    color: VantorTheme.primaryBackground
    Page {
        anchors.fill: parent
        Material.theme: Material.Dark
        NavigationHost { anchors.fill: parent }
    }
}
)";

class NoAnalytics : public AnalyticsSink {
public:
    void logEvent(const QString &, const Json &) override {}
};

} // namespace

// The cafeteria road through the real views against the local backend: the weekly menu from the
// sign-in page without signing in, and signed in from the home page's cafeteria button; a tap on
// a meal card; the meal page.
class TestCafeteriaRoad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QQuickStyle::setStyle(u"Material"_s);
        loadApplicationFonts();
        QVERIFY(m_port != 0);
        m_engine.addImportPath(u"qrc:/"_s);
        m_notifier.update(BaseAuthUser{}); // nobody signed in yet
        m_notifier.stopShowingSplashImage();
        QQmlComponent component(&m_engine);
        component.setData(windowQml, QUrl(u"qrc:/road/Window.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The sign-in page's "Mensa Menü", the school chosen before (preset), "Ansehen".
    void menuWithoutSignIn() {
        m_state.setPreviousSchool(demoSchool);
        m_router.go(u"/"_s);
        tapWhenShown(textIs(u"Mensa Menü"_s));
        QTRY_COMPARE(m_router.location(), u"/mensaLogin"_s);
        // "Ansehen" does nothing until the school list has come.
        QTRY_VERIFY(tapUntil(objectNameIs(u"viewButton"_s),
                             [this] { return m_router.location().startsWith(u"/mensaMenu2OnlyMensa"_s); }));
        QCOMPARE(writeJsonText(m_router.currentRoute()->page.arguments),
                 uR"({"school":"Gymnasium Münsterplatz"})"_s);
        auto *menu = waitForModel<MensaMenu2OnlyMensaModel>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->loaded());
        QCOMPARE(menu->days().size(), 5);
        QVERIFY(!menu->emptyWeek());
        screenshot(u"menu_without_sign_in"_s);
        tapWhenShown(objectNameIs(u"mealCard"_s));
        checkMealPage(u"meal_page"_s);
    }

    void menuSignedIn() {
        const ApiCallResponse login =
            QCoro::waitFor(LoginCall::call(m_context.backend, demoSchool, demoEmail, demoPassword));
        QCOMPARE(login.statusCode, 200);
        m_state.setAccess(QString::fromStdString(login.decodedBody->at("access").get<std::string>()));
        m_state.setIsNotFirstStart(true); // no first-start tour over the home page
        m_state.setIsReviewed(true);      // and no rating prompt over the pages that follow
        m_notifier.update({true, u"uid"_s, u"lena.meier@gymi-muensterplatz.ch"_s});
        m_router.go(u"/"_s);
        tapWhenShown(objectNameIs(u"cafeteriaButton"_s));
        auto *menu = waitForModel<MensaMenu2Model>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->loaded());
        QCOMPARE(menu->days().size(), 5);
        screenshot(u"menu_signed_in"_s);
        tapWhenShown(objectNameIs(u"mealCard"_s));
        checkMealPage(u"meal_page_signed_in"_s);
    }

    // The lunch break of Monday's timetable opens the lunch dialog; its first meal the meal page.
    void lunchDialogFromTheTimetable() {
        const ApiCallResponse week =
            QCoro::waitFor(GetTimetableCall::call(m_context.backend, m_state.access(), u"Bearer"_s, 0, 0));
        QCOMPARE(week.statusCode, 200);
        const std::vector<const Json *> lunch =
            selectJsonNodes(*week.decodedBody, "$.data.Monday[?@.isLunchLesson == true].menu");
        QVERIFY(!lunch.empty());
        auto closed = showLunchMenuDialog(&m_router, *lunch.front());
        auto *dialog = waitForModel<CafeteriaComponentModel>();
        QVERIFY(dialog);
        QCOMPARE(dialog->content(), CafeteriaComponentModel::Content::Meals);
        screenshot(u"lunch_dialog"_s);
        tapWhenShown(objectNameIs(u"lunchMeal"_s));
        checkMealPage(u"meal_page_from_lunch"_s);
        QVERIFY(!closed.isReady()); // the dialog stays beneath the meal page
        m_router.pop();
        QTRY_VERIFY(closed.isReady());
    }

private:
    // Views own their models as plain objects beside their items.
    template <typename M> static M *findModel(const QQuickItem *item) {
        for (QObject *child : item->children())
            if (auto *model = qobject_cast<M *>(child))
                return model;
        for (const QQuickItem *child : item->childItems())
            if (M *model = findModel<M>(child))
                return model;
        return nullptr;
    }

    using ItemTest = std::function<bool(const QQuickItem *)>;
    static ItemTest objectNameIs(const QString &name) {
        return [name](const QQuickItem *item) { return item->objectName() == name; };
    }
    static ItemTest textIs(const QString &text) {
        return [text](const QQuickItem *item) { return item->property("text").toString() == text; };
    }

    // Delegates are items of their parent item, not its QObject children.
    static QQuickItem *findVisibleItem(QQuickItem *item, const ItemTest &test) {
        if (test(item) && item->isVisible() && item->width() > 0)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findVisibleItem(child, test))
                return found;
        return nullptr;
    }

    // A click in the middle of item; false without one.
    bool tap(QQuickItem *item) {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    template <typename M> M *waitForModel() {
        M *model = nullptr;
        const bool found =
            QTest::qWaitFor([&] { return (model = findModel<M>(m_window->contentItem())) != nullptr; });
        return found ? model : nullptr;
    }

    // Taps the item again and again until done (the page may not take the first taps).
    bool tapUntil(const ItemTest &test, const std::function<bool()> &done) {
        if (!done())
            tap(findVisibleItem(m_window->contentItem(), test));
        return done();
    }

    // One tap on the item once it is shown. (A tap inside QTRY_VERIFY would run twice.)
    void tapWhenShown(const ItemTest &test) {
        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = findVisibleItem(m_window->contentItem(), test)) != nullptr);
        tap(item);
    }

    // The first meal of the week: Monday's first dish, with its three prices as texts.
    void checkMealPage(const QString &name) {
        auto *meal = waitForModel<MealDetailsModel>();
        QVERIFY(meal);
        QCOMPARE(meal->title(), u"Älplermagronen"_s);
        QCOMPARE(meal->tags(), QStringList{u"Vegetarisch"_s});
        QCOMPARE(meal->prices().at(2).toMap().value(u"value"_s).toString(), u"11.00"_s);
        QCOMPARE(meal->weight(), u"450"_s);
        screenshot(name);
        m_router.safePop();
        QTRY_VERIFY(!findModel<MealDetailsModel>(m_window->contentItem()));
    }

    void screenshot(const QString &name) {
        QTest::qWait(400); // the page's entry fade
        const QString folder = QStringLiteral(TAFELO_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        QVERIFY(m_window->grabWindow().save(folder + u'/' + name + u".png"_s));
    }

    DevBackend m_backend;
    // Listens before the services below take the backend's address.
    quint16 m_port = m_backend.listenOnLoopback(0);
    QTemporaryDir m_folder;
    PreferencesStore m_prefs{m_folder.path()};
    MemoryCredentialStore m_credentials;
    VTAppState m_state{m_prefs, m_credentials};
    AppStateNotifier m_notifier;
    VTRouter m_router{&m_notifier, appRoutes(), [] {
                          PageRegistry registry = AppServices::pageRegistry();
                          registerPages(registry);
                          return registry;
                      }()};
    SnackBarService m_snackBars;
    QNetworkAccessManager m_network;
    ApiManager m_api{m_network};
    NoAnalytics m_sink;
    AnalyticsLogger m_analytics{m_sink, [] { return QString(); }};
    AppContext m_context{.appState = &m_state,
                         .router = &m_router,
                         .notifier = &m_notifier,
                         .snackBars = &m_snackBars,
                         .backend = BackendEndpoint{&m_api, m_backend.baseUrl()},
                         .analytics = &m_analytics};
    AppServices m_services{m_context};
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QTEST_MAIN(TestCafeteriaRoad)
#include "tst_cafeteria_road.moc"

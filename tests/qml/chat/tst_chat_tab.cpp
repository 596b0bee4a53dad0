// The chat tab as the tab shell shows it: the spinner for three seconds of the services' clock
// after every opening, then the card whose button opens the chat with the token of that moment.
#include "home_fixture.h"
#include "navigation_window.h"
#include "quick_item_search.h"

#include <build_config.h>

#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

class TestChatTab : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setUpLook();
        m_fixture = std::make_unique<HomeViewFixture>(DevBackendOptions{}, [this] { return m_now; });
        m_window = openNavigationWindow(m_engine);
        QVERIFY(m_window);
        m_window->resize(400, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    // A view's script error is a fault of the page.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void spinnerForThreeSecondsAfterEveryOpening() {
        m_fixture->services().router()->goNamed(u"zelvo-gpt"_s);
        expectCountDown(1);
        // Another tab and back: the page is built anew and counts down again.
        tapTab(u"Settings"_s);
        QTRY_VERIFY(!named(u"chatLoading"_s));
        tapTab(u"Orvane"_s);
        expectCountDown(2);
        QCOMPARE(m_fixture->events().events.count(u"ZELVO_GPT_PAGE_Timer_eplooncs_ON_TIMER_END"_s), 2);
    }

    void buttonOpensTheChatWithTheTokenOfThatMoment() {
        m_fixture->services().router()->goNamed(u"zelvo-gpt"_s);
        expectCountDown(3);
        m_fixture->state().setAccess(u"renewed+token"_s);
        QQuickItem *button = named(u"openInBrowser"_s);
        QVERIFY(button);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCOMPARE(m_fixture->launcher().opened().constLast(),
                 QString::fromUtf8(BuildConfig::chatAddress) + u"/conversations/new?token=renewed%2Btoken"_s);
    }

private:
    QQuickItem *named(const QString &name) {
        return findVisibleItem(m_window->contentItem(),
                               [&name](QQuickItem *item) { return item->objectName() == name; });
    }
    QString countDownText() {
        QQuickItem *page = named(u"ZelvoGptWidget"_s);
        QQuickItem *timer =
            page ? findVisibleItem(page,
                                   [](QQuickItem *item) {
                                       return QString::fromLatin1(item->metaObject()->className())
                                           .startsWith(u"VantorTimer"_s);
                                   })
                 : nullptr;
        return timer ? timer->property("text").toString() : QString();
    }
    void tapTab(const QString &label) {
        QQuickItem *tab = findVisibleItem(m_window->contentItem(), [&label](QQuickItem *item) {
            return item->property("label").toString() == label;
        });
        QVERIFY(tab);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
    }
    // Loading until the clock has moved three seconds past the count-down's start, then the card.
    // started: how many count-downs have started by then.
    void expectCountDown(int started) {
        QTRY_COMPARE(m_fixture->events().events.count(u"zelvo-gpt_timer"_s), started);
        QCOMPARE(countDownText(), u"00:03"_s);
        QVERIFY(named(u"chatLoading"_s));
        m_now = m_now.addMSecs(1500);
        QTRY_COMPARE(countDownText(), u"00:01"_s);
        QVERIFY(named(u"chatLoading"_s));
        m_now = m_now.addMSecs(1499);
        QTRY_COMPARE(countDownText(), u"00:00"_s);
        QVERIFY(named(u"chatLoading"_s));
        m_now = m_now.addMSecs(1);
        QTRY_VERIFY(!named(u"chatLoading"_s));
        QVERIFY(named(u"chatCard"_s));
    }

    QDateTime m_now = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
    std::unique_ptr<HomeViewFixture> m_fixture;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestChatTab)
#include "tst_chat_tab.moc"

// The texts a page shows in a window, and their colours: the labels that stay above filled fields,
// what the notification options show with both groups off, and hints drawn as hints.
#include "navigation_window.h"
#include "quick_item_search.h"
#include "signed_in_window.h"
#include "vantor/nav/vt_router.h"

#include <QColor>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

using Query = QMap<QString, QString>;

// Icon glyphs are drawn as text items, so an item whose font family starts with either icon font
// name counts as an icon and is left out.
bool isIcon(QQuickItem *text) {
    const QString family = text->property("font").value<QFont>().family();
    return family.startsWith(u"Material Icons"_s) || family.startsWith(u"Font Awesome"_s);
}

// Every visible text other than an icon, fields' texts included, as "text|#rrggbb", in drawing
// order.
void collectTexts(QQuickItem *item, QStringList &found) {
    // An invisible or fully transparent item hides its whole subtree, so the recursion stops
    // there.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const bool holdsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (holdsText && !isIcon(item)) {
        const QString text = item->property("text").toString();
        // Texts that are blank after trimming are skipped, and QColor::name drops alpha, giving
        // "#rrggbb".
        if (!text.trimmed().isEmpty())
            found.append(text + u'|' + item->property("color").value<QColor>().name());
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

// Strips the colour part, so "Name|#95a1ac" becomes "Name"; an entry with no '|' stays whole.
QStringList textsOnly(const QStringList &shown) {
    QStringList texts;
    for (const QString &entry : shown)
        texts.append(entry.section(u'|', 0, 0));
    return texts;
}

} // namespace

class TestShownTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpLook(); }

    void init() {
        // Each row gets a fresh 400 by 800 signed-in window, so pages from earlier rows can't leak
        // texts into the next one.
        m_view = std::make_unique<SignedInWindow>(QSize(400, 800));
        m_window = m_view->window();
        QVERIFY(m_window);
        // Waiting for exposure gives the items their real visibility and sizes before texts are
        // collected.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { m_view.reset(); }

    // shown: the texts that show, each alone ("Name") or with its colour ("Name|#95a1ac");
    // exact: no other text shows on the page.
    void pageShows_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<Query>("query");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("exact");
        // Query values are JSON strings, passed as they stand to the route as its parameters.
        QTest::newRow("course editor: labels above the filled fields")
            << u"EditCourse"_s
            << Query{{u"subject"_s,
                      uR"({"courseId":5,"courseName":"Deutsch","courseShort":"D","courseCounts":true,"info":{"weight":1.0}})"_s},
                     {u"periodId"_s, u"7"_s}}
            << u"EditCourseWidget"_s
            << QStringList{u"Deutsch"_s, u"Name"_s, u"D"_s, u"NameKurz"_s, u"Gewicht"_s} << false;
        QTest::newRow("add exam: notes label over empty notes")
            << u"AddExam"_s << Query{{u"courseId"_s, u"5"_s}} << u"AddExamWidget"_s
            << QStringList{u"Notizen"_s} << false;
        QTest::newRow("edit exam: notes label over the notes' blank")
            << u"EditExam"_s
            << Query{{u"grade"_s,
                      uR"({"id":44,"title":"Test","date":"2024-10-02","gradeWeight":"1","value":"4.5"})"_s}}
            << u"EditExamWidget"_s << QStringList{u"Notizen"_s} << false;
        QTest::newRow("notification options, both groups off")
            << u"NotificationManager"_s << Query{} << u"NotificationManagerWidget"_s
            << QStringList{u"Benachrichtigungen"_s, u"Stundenplan"_s, u"Noten"_s, u"Speichern"_s} << true;
        QTest::newRow("semester editor: partner hint in the year name's hint grey")
            << u"EditSemester"_s
            << Query{{u"semester"_s,
                      uR"({"info":{"periodName":"","isFullYear":true,"semester1Name":"HS 2025","semester2Name":""},"semesterList":["FS 2026"]})"_s}}
            << u"EditSemesterWidget"_s
            << QStringList{u"Benenne das Jahr...|#95a1ac"_s, u"Zählt zusammen mit...|#95a1ac"_s} << false;
    }
    void pageShows() {
        QFETCH(QString, route);
        QFETCH(Query, query);
        QFETCH(QString, view);
        QFETCH(QStringList, shown);
        QFETCH(bool, exact);
        // Navigation goes through the fixture's router with the row's route name and query.
        m_view->fixture().services().router()->goNamed(route, query);
        // The named view appears asynchronously, so this retries until a visible item of that type
        // exists.
        QTRY_VERIFY(findVisibleOfType(m_window->contentItem(), view));
        // The lambda collects again on each call, so every retry below sees the page as it is at
        // that moment.
        const auto shownNow = [this, &view] {
            QStringList found;
            if (QQuickItem *page = findVisibleOfType(m_window->contentItem(), view))
                collectTexts(page, found);
            return found;
        };
        for (const QString &expected : std::as_const(shown)) {
            const bool withColour = expected.contains(u'|');
            // An entry containing '|' must match a text and its colour, while a plain entry is
            // matched against texts only; the check retries until it passes or times out, and the
            // failure message lists everything shown.
            QTRY_VERIFY2((withColour ? shownNow() : textsOnly(shownNow())).contains(expected),
                         qPrintable(expected + u" not among: "_s + shownNow().join(u", "_s)));
        }
        if (exact)
            QCOMPARE(textsOnly(shownNow()), shown);
    }

private:
    std::unique_ptr<SignedInWindow> m_view;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestShownTexts)
#include "tst_shown_texts.moc"

// Draws the absences tab in its wide and compact layouts, the detail dialog, the excuse sheet and
// the news page over the local backend's sample data (<name>_<width>x<height>.png):
// absences_screenshots <folder>
#include "backend/api_requests/api_call_support.h"
#include "quick_item_search.h"
#include "screenshot_window.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ScreenshotSession session(QString::fromLocal8Bit(argv[1]));
    QQuickWindow *window = session.window();
    if (!window)
        return 1;
    VTRouter *router = session.fixture().services().router();
    // Taps the item, when it shows, and saves the picture; false when it does not show.
    const auto tapAndSave = [&](QQuickItem *item, const QString &name) {
        if (!item)
            return false;
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item));
        settle(window, 600);
        session.save(name);
        return true;
    };
    const auto named = [&](const QString &name) { return findVisibleNamed(window->contentItem(), name); };
    const auto openAbsence = [](QQuickItem *item) {
        return QString::fromLatin1(item->metaObject()->className())
                   .startsWith(u"AbsenceEntryCard_QMLTYPE"_s) &&
               item->property("course").toString() == u"Chemie"_s;
    };

    for (const QSize size : {QSize(400, 800), QSize(1280, 800), QSize(900, 450)}) {
        window->resize(size);
        router->goNamed(u"Absences"_s);
        settle(window, 1500);
        session.save(u"absences"_s);
        if (tapAndSave(findVisibleItem(window->contentItem(), openAbsence), u"absence_dialog"_s) &&
            tapAndSave(named(u"excuseButton"_s), u"absence_sheet"_s))
            tapAndSave(named(u"option:Email"_s), u"absence_sheet_email"_s);
        // The other events, and the dialog of an entry that is no absence.
        router->goNamed(u"Absences"_s);
        settle(window, 800);
        if (tapAndSave(named(u"tab_Andere"_s), u"absences_other"_s))
            tapAndSave(named(u"absenceEntry"_s), u"absence_dialog_other"_s);
        router->goNamed(u"News"_s);
        settle(window, 1500);
        session.save(u"news"_s);
        tapAndSave(named(u"chip:Aula"_s), u"news_aula"_s);
    }
    // The backend withholds the absences: the access-denied card in place of the tab.
    QCoro::waitFor(postJsonCall(session.fixture().services().context().backend, u"control"_s,
                                u"/__control/access"_s, Json::object(),
                                Json{{"area", "absences"}, {"denied", true}}));
    window->resize(QSize(400, 800));
    router->goNamed(u"Absences"_s);
    settle(window, 1500);
    session.save(u"absences_denied"_s);
    return 0;
}

/*
 * Drives the two update dialogs through a PageFixture's router, launcher and event sink, and
 * checks what their models do. The model of the required dialog opens the update page on every tap
 * but never closes the dialog. The model of the soon dialog closes the router entry whose id it is
 * given.
 */
#include "page_fixture.h"
#include "pages/pages.h"
#include "update_dialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestUpdateDialogs : public QObject {
    Q_OBJECT

private slots:
    void requiredDialogOnlyOpensTheUpdatePage() {
        PageFixture f;
        bool closed = false;
        auto shown = f.router.showDialog(pageView(u"UpdateRequiredWidget"_s), {}, false);
        auto done = shown.then([&](const QVariant &) { closed = true; });
        // The router now holds two rows: the page underneath and the dialog.
        QCOMPARE(f.router.rowCount(), 2);
        UpdateRequiredModel model;
        model.setContext(f.context());
        model.openUpdatePage();
        // Tapping twice shows that each tap opens the page again and logs its own pair of events.
        model.openUpdatePage();
        const QUrl page(f.server.baseUrl() + u"/api/update/redirect?isAndroid=False"_s);
        QCOMPARE(f.launcher.opened(), QStringList(2, page.toString(QUrl::FullyEncoded)));
        QCOMPARE(f.router.rowCount(), 2);
        QVERIFY(!closed);
        QCOMPARE(f.sink.events,
                 (QStringList{u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s, u"Button_launch_u_r_l"_s,
                              u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s, u"Button_launch_u_r_l"_s}));
    }

    void soonDialogClosesWithSchliessen() {
        PageFixture f;
        bool closed = false;
        auto shown = f.router.showDialog(pageView(u"UpdateSoonWidget"_s), {}, false);
        auto done = shown.then([&](const QVariant &) { closed = true; });
        QCOMPARE(f.router.rowCount(), 2);
        // The dialog's entry id is read from row 1, so close targets exactly that entry.
        const int entryId = f.router.data(f.router.index(1), VTRouter::EntryIdRole).toInt();
        UpdateSoonModel model;
        model.setContext(f.context());
        model.close(entryId);
        // QTRY_VERIFY keeps running the event loop until the continuation attached with then has
        // run.
        QTRY_VERIFY(closed);
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(f.sink.events.endsWith(u"Button_close_dialog_drawer_etc"_s));
    }
};

QTEST_MAIN(TestUpdateDialogs)
#include "tst_update_dialogs.moc"

#include "entry_fixture.h"
#include "update_dialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(UpdateNotice)

class TestUpdateDialogs : public QObject {
    Q_OBJECT

private slots:
    void noticeOfAnUpdateCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UpdateNotice>("notice");
        QTest::newRow("both flags") << 200 << QByteArray(R"({"isUpdateRequired":true,"isUpdateSoon":true})")
                                    << UpdateNotice::Required;
        QTest::newRow("soon only") << 200 << QByteArray(R"({"isUpdateRequired":false,"isUpdateSoon":true})")
                                   << UpdateNotice::Soon;
        QTest::newRow("soon without required")
            << 200 << QByteArray(R"({"isUpdateSoon":true})") << UpdateNotice::Soon;
        QTest::newRow("failed check")
            << 500 << QByteArray(R"({"isUpdateRequired":true})") << UpdateNotice::None;
        QTest::newRow("no flags") << 200 << QByteArray("{}") << UpdateNotice::None;
        QTest::newRow("required false, soon missing")
            << 200 << QByteArray(R"({"isUpdateRequired":false})") << UpdateNotice::None;
    }

    void noticeOfAnUpdateCheck() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(UpdateNotice, notice);
        QCOMPARE(updateNoticeFor(ApiCallResponse::fromHttpResponse(status, "application/json", body)),
                 notice);
    }

    void requiredDialogOnlyOpensTheUpdatePage() {
        EntryFixture f;
        bool closed = false;
        auto shown = showUpdateDialog(f.context(), UpdateNotice::Required);
        auto done = shown.then([&] { closed = true; });
        QCOMPARE(f.router.rowCount(), 2);
        QVERIFY(!f.router.data(f.router.index(1), VTRouter::BarrierDismissibleRole).toBool());
        QCOMPARE(f.router.data(f.router.index(1), VTRouter::SourceRole).toUrl(),
                 QUrl(u"qrc:/Tafelo/Pages/UpdateRequiredWidget.qml"_s));
        UpdateRequiredModel model;
        model.setContext(f.context());
        model.openUpdatePage();
        model.openUpdatePage();
        const QUrl page(f.server.baseUrl() + u"/api/update/redirect?isAndroid=False"_s);
        QCOMPARE(f.launched, (QList<QUrl>{page, page}));
        QCOMPARE(f.router.rowCount(), 2);
        QVERIFY(!closed);
        QCOMPARE(f.sink.names(),
                 (QStringList{u"HomePage_alert_dialog"_s, u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s,
                              u"Button_launch_u_r_l"_s, u"UPDATE_REQUIRED_COMP_UPDATE_BTN_ON_TAP"_s,
                              u"Button_launch_u_r_l"_s}));
    }

    void soonDialogClosesWithSchliessen() {
        EntryFixture f;
        bool closed = false;
        auto shown = showUpdateDialog(f.context(), UpdateNotice::Soon);
        auto done = shown.then([&] { closed = true; });
        QCOMPARE(f.router.rowCount(), 2);
        const int entryId = f.router.data(f.router.index(1), VTRouter::EntryIdRole).toInt();
        UpdateSoonModel model;
        model.setContext(f.context());
        model.close(entryId);
        QTRY_VERIFY(closed);
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(f.sink.names().endsWith(u"Button_close_dialog_drawer_etc"_s));
    }

    void noNoticeShowsNothing() {
        EntryFixture f;
        QCoro::waitFor(showUpdateDialog(f.context(), UpdateNotice::None));
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(f.sink.names().isEmpty());
    }
};

QTEST_MAIN(TestUpdateDialogs)
#include "tst_update_dialogs.moc"

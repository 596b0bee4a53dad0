/*
 * Tests sending a feature request or bug report from a bottom sheet opened over the settings tab.
 * Each row chooses a kind, or none, and a description, then runs sendTask with the sheet's router
 * entry id. It checks the request target, bearer header and description, the notice and its
 * colour, whether the sheet closed, and that the model still holds its inputs.
 */
#include "feature_request_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestFeatureRequest : public QObject {
    Q_OBJECT

private slots:
    void send_data() {
        QTest::addColumn<QString>("kind"); // empty: none chosen
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("status"); // the backend's answer; 0: no request expected
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("closed");
        // An empty description is refused before any request: only the prompt notice appears and
        // the sheet stays open.
        QTest::newRow("empty: refused, nothing sent")
            << u"Bug"_s << QString() << 0 << QByteArray() << u"Bitte gib eine Beschreibung ein!"_s << false;
        // A description of blanks alone still counts and is sent. With no kind chosen the request
        // goes to /api/feature.
        QTest::newRow("blanks are sent")
            << QString() << u"   "_s << 200 << QByteArray("/api/feature") << u"Gesendet"_s << true;
        QTest::newRow("no kind: a feature")
            << QString() << u"Dunkles Design"_s << 200 << QByteArray("/api/feature") << u"Gesendet"_s << true;
        QTest::newRow("feature request") << u"Feature Request"_s << u"Dunkles Design"_s << 200
                                         << QByteArray("/api/feature") << u"Gesendet"_s << true;
        QTest::newRow("bug") << u"Bug"_s << u"Absturz beim Start"_s << 200 << QByteArray("/api/bugs")
                             << u"Gesendet"_s << true;
        // Quotes, a backslash, a newline, a tab and a non-ASCII character must come back unchanged
        // when the body is parsed as JSON.
        QTest::newRow("quotes and line breaks unchanged")
            << u"Bug"_s << u"Er sagt \"Hallo\\\"\nzweite Zeile\t€"_s << 200 << QByteArray("/api/bugs")
            << u"Gesendet"_s << true;
        // A 500 answer shows the failure notice and keeps both the sheet and the typed text.
        QTest::newRow("failure keeps the text and the sheet")
            << u"Bug"_s << u"Absturz beim Start"_s << 500 << QByteArray("/api/bugs") << u"Fehlgeschlagen"_s
            << false;
    }

    void send() {
        QFETCH(QString, kind);
        QFETCH(QString, description);
        QFETCH(int, status);
        QFETCH(QByteArray, target);
        QFETCH(QString, notice);
        QFETCH(bool, closed);
        PageFixture fixture(PageFixture::ScriptedServer);
        // Rows marked 0 still get a 200 answer, since 0 only means that no request is expected.
        fixture.scripted.setAnswer({.status = status == 0 ? 200 : status});
        fixture.state.setAccess(u"token-1"_s);
        fixture.router.goNamed(u"Settings2"_s);
        // The sheet adds a second router row. Its entry id, read at row 1, is what sendTask needs,
        // and one row afterwards means the sheet was closed.
        QCoro::Task<QVariant> sheet = fixture.router.showBottomSheet(QUrl(u"qrc:/sheet.qml"_s));
        const int entryId = fixture.router.data(fixture.router.index(1), VTRouter::EntryIdRole).toInt();
        FeatureRequestModel model;
        model.setContext(fixture.context());
        model.start();
        if (!kind.isEmpty())
            model.requestKindController()->setValue(kind);
        model.setDescription(description);

        QCoro::waitFor(model.sendTask(entryId));

        QCOMPARE(fixture.scripted.requests().size(), status == 0 ? 0 : 1);
        if (status != 0) {
            const RecordingServer::Request &request = fixture.scripted.requests().constFirst();
            QCOMPARE(request.target, target);
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer token-1"));
            const std::optional<Json> body = parseJson(request.body);
            QCOMPARE(QString::fromStdString(body->at("description").get<std::string>()), description);
        }
        QCOMPARE(fixture.lastNotice(), notice);
        // Only two colours occur here: one for the success notice and one for every other notice.
        QCOMPARE(fixture.lastNoticeColor().rgba(), notice == u"Gesendet"_s ? 0x4C02FFF4u : 0xFFE65454u);
        QCOMPARE(fixture.router.rowCount(), closed ? 1 : 2);
        QCOMPARE(model.description(), description);
        // The kind reads back exactly as set, or empty when none was chosen, even for rows that
        // were sent as a feature.
        QCOMPARE(model.requestKindController()->variantValue().toString(), kind);
    }
};

QTEST_MAIN(TestFeatureRequest)
#include "tst_feature_request.moc"

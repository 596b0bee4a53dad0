/*
 * Tests how the settings tab opens parental access and how the parental access page reloads the
 * account. Each case stores a record or none in app state, sets the backend's answer to
 * "/api/parent/code" through applyBackend, and runs the entry or the page's load to completion
 * with QCoro::waitFor. It then checks the route, the last notice and its colour, the stored record
 * and the logged events. The last case checks that the loaded record reaches the credential store
 * and no file of the data folder.
 */
#include "parental_access_entry.h"
#include "parental_control_model.h"
#include "parental_fixture.h"

#include <QDirIterator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A stored record from its JSON text; the empty text stands for none.
Json recordFrom(const QString &text) {
    return text.isEmpty() ? Json() : Json::parse(text.toStdString());
}

// What the backend does: "" as it is, "none" without an account, a status, "drop" (no
// connection) or "malformed" (200 with a body that is not JSON).
void applyBackend(SignedInFixture &f, const QString &backend) {
    // The named cases are tested first; any other non-empty text is read as a status code with
    // toInt.
    if (backend == u"none"_s)
        f.removeBackendAccount();
    else if (backend == u"drop"_s)
        f.fault(u"/api/parent/code"_s, Fault{.drop = true});
    else if (backend == u"malformed"_s)
        f.fault(u"/api/parent/code"_s, Fault{.malformed = true});
    else if (!backend.isEmpty())
        f.fault(u"/api/parent/code"_s, Fault{.status = backend.toInt()});
}

// The sample record in writeJson's form, so it compares equal to a record the page stores and
// reads back.
const QString sampleText = QString::fromStdString(writeJson(sampleAccount()));
// A record unlike the sample, with code 111111, which the page shows until a reload replaces it.
const QString otherRecord = uR"({"code":111111,"email":"alt@example.ch","profileName":"Papi"})"_s;

} // namespace

class TestParentalAccess : public QObject {
    Q_OBJECT

private slots:
    // The settings tab's entry. Only a 404 with nothing stored leads to creating an account; a
    // passing fault leaves the student on the settings tab.
    void settingsEntry_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("events");
        const QString tap = u"SETTINGS2_PAGE_contentView_1_ON_TAP"_s;
        // Events shared by every failed read; the 404 row adds its navigation to the edit page.
        const QStringList failed{tap, u"contentView_1_backend_call"_s, u"contentView_1_show_snack_bar"_s};
        // With a record stored, no request is sent; the route lacks isLoaded, so the opened page
        // reads the account again itself.
        QTest::newRow("record stored: the page opens and reloads it itself")
            << otherRecord << QString() << u"/parentalControl"_s << QString() << 0u << otherRecord
            << QStringList{tap, u"contentView_1_navigate_to"_s};
        QTest::newRow("the empty text counts as stored")
            << u"\"\""_s << QString() << u"/parentalControl"_s << QString() << 0u << u"\"\""_s
            << QStringList{tap, u"contentView_1_navigate_to"_s};
        // After a successful read, the route carries isLoaded=true so the page does not read
        // again.
        QTest::newRow("nothing stored, account read")
            << QString() << QString() << u"/parentalControl?isLoaded=true"_s
            << u"Elternzugriffsdaten aktualisiert!"_s << 0x4C02FFF4u << sampleText
            << QStringList{tap, u"contentView_1_backend_call"_s, u"contentView_1_update_app_state"_s,
                           u"contentView_1_show_snack_bar"_s, u"contentView_1_navigate_to"_s};
        QTest::newRow("nothing stored, no account (404)")
            << QString() << u"none"_s << u"/parentalControlEdit"_s << u"Erstelle Bitte einen Elternzugriff"_s
            << 0x4DD43EEDu << QString() << failed + QStringList{u"contentView_1_navigate_to"_s};
        QTest::newRow("nothing stored, 500")
            << QString() << u"500"_s << u"/settings2"_s << u"Aktualisierung Fehlgeschlagen"_s << 0x4CCE035Fu
            << QString() << failed;
        QTest::newRow("nothing stored, 503")
            << QString() << u"503"_s << u"/settings2"_s << u"Aktualisierung Fehlgeschlagen"_s << 0x4CCE035Fu
            << QString() << failed;
        QTest::newRow("nothing stored, no connection")
            << QString() << u"drop"_s << u"/settings2"_s << u"Aktualisierung Fehlgeschlagen"_s << 0x4CCE035Fu
            << QString() << failed;
        QTest::newRow("nothing stored, 200 without JSON: a failed load")
            << QString() << u"malformed"_s << u"/settings2"_s << u"Aktualisierung Fehlgeschlagen"_s
            << 0x4CCE035Fu << QString() << failed;
    }
    void settingsEntry() {
        QFETCH(QString, stored);
        QFETCH(QString, backend);
        QFETCH(QString, location);
        QFETCH(QString, notice);
        QFETCH(quint32, color);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, events);
        SignedInFixture f;
        f.state.setParentAccountData(recordFrom(stored));
        applyBackend(f, backend);
        PageModel settings(u"Settings2Widget"_s, u"Settings2"_s);

        QCoro::waitFor(openParentalAccess(f.context(), &settings));

        QCOMPARE(f.router.location(), location);
        QCOMPARE(f.lastNotice(), notice);
        if (!notice.isEmpty())
            QCOMPARE(f.lastNoticeColor().rgba(), color);
        QCOMPARE_JSON(f.state.ParentAccountData(), recordFrom(storedAfter));
        QCOMPARE(f.sink.events, events);
        // The edit page replaces the settings tab; the parental access page lies on top of it.
        QCOMPARE(f.router.rowCount(),
                 location == u"/parentalControlEdit"_s || location == u"/settings2"_s ? 1 : 2);
        // The page opened after a fresh read sits at row 1 and is pushed with no transition time.
        if (location == u"/parentalControl?isLoaded=true"_s)
            QCOMPARE(f.router.data(f.router.index(1), VTRouter::TransitionDurationRole).toInt(), 0);
    }

    // The parental access page reads the account again after its first frame, showing the stored
    // record meanwhile. A stored record is never lost to a failure, and only a 404 with nothing
    // stored leads to the edit page.
    void pageReload_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("stored, reloaded") << otherRecord << QString() << u"/parentalControl?isLoaded=true"_s
                                          << u"Elternzugriffsdaten aktualisiert!"_s << sampleText;
        QTest::newRow("stored, 404") << otherRecord << u"none"_s << u"/parentalControl"_s
                                     << u"Aktualisierung Fehlgeschlagen"_s << otherRecord;
        QTest::newRow("stored, 500") << otherRecord << u"500"_s << u"/parentalControl"_s
                                     << u"Aktualisierung Fehlgeschlagen"_s << otherRecord;
        QTest::newRow("stored, no connection") << otherRecord << u"drop"_s << u"/parentalControl"_s
                                               << u"Aktualisierung Fehlgeschlagen"_s << otherRecord;
        QTest::newRow("nothing stored, 404") << QString() << u"none"_s << u"/parentalControlEdit"_s
                                             << u"Erstelle Bitte einen Elternzugriff"_s << QString();
        QTest::newRow("nothing stored, 500") << QString() << u"500"_s << u"/parentalControl"_s
                                             << u"Aktualisierung Fehlgeschlagen"_s << QString();
        QTest::newRow("nothing stored, no connection") << QString() << u"drop"_s << u"/parentalControl"_s
                                                       << u"Aktualisierung Fehlgeschlagen"_s << QString();
    }
    void pageReload() {
        QFETCH(QString, stored);
        QFETCH(QString, backend);
        QFETCH(QString, location);
        QFETCH(QString, notice);
        QFETCH(QString, storedAfter);
        SignedInFixture f;
        f.state.setParentAccountData(recordFrom(stored));
        applyBackend(f, backend);
        // The route is pushed without isLoaded, so onLoad reads the account.
        f.router.pushNamed(u"ParentalControl"_s);
        PageArguments arguments(u"ParentalControlWidget"_s, QUrl(), f.pageArguments());
        ParentalControlModel page;
        page.setContext(f.context());
        page.setPageArguments(&arguments);
        page.start();
        // Before the load, the page shows the stored code, or "null" with no record.
        QCOMPARE(page.code(), stored.isEmpty() ? u"null"_s : u"111111"_s);

        QCoro::waitFor(page.onLoad());

        QCOMPARE(f.router.location(), location);
        // Every row ends with exactly one notice, success or failure.
        QCOMPARE(f.notices, QStringList{notice});
        QCOMPARE_JSON(f.state.ParentAccountData(), recordFrom(storedAfter));
        // Only the first three events are fixed; what follows depends on the outcome.
        QCOMPARE(f.sink.events.mid(0, 3),
                 (QStringList{u"screen_view"_s, u"PARENTAL_CONTROL_ParentalControl_ON_INIT"_s,
                              u"ParentalControl_backend_call"_s}));
        if (storedAfter == sampleText)
            QCOMPARE(page.code(), u"482913"_s);
    }

    // Opened with the record just loaded: no request, no notice, no navigation.
    void pageOpenedLoaded() {
        SignedInFixture f;
        f.state.setParentAccountData(sampleAccount());
        // isLoaded=true makes onLoad return nullopt without sending a request.
        f.router.pushNamed(u"ParentalControl"_s, {{u"isLoaded"_s, u"true"_s}});
        PageArguments arguments(u"ParentalControlWidget"_s, QUrl(), f.pageArguments());
        ParentalControlModel page;
        page.setContext(f.context());
        page.setPageArguments(&arguments);
        page.start();

        QCOMPARE(QCoro::waitFor(page.onLoad()), std::nullopt);

        QCOMPARE(f.accountRequests(), 0);
        QVERIFY(f.notices.isEmpty());
        QCOMPARE(f.router.location(), u"/parentalControl?isLoaded=true"_s);
        QCOMPARE(f.sink.events,
                 (QStringList{u"screen_view"_s, u"PARENTAL_CONTROL_ParentalControl_ON_INIT"_s}));
    }

    // The record holds the parent's sign-in code: it is kept in the credential store only, and no
    // file of the program's data folder holds it.
    void recordStaysInTheCredentialStore() {
        SignedInFixture f;
        // Marks a preferences file as existing so the folder scan below has files to read.
        f.state.setIsNotFirstStart(true); // the preferences file exists
        PageModel settings(u"Settings2Widget"_s, u"Settings2"_s);
        QCoro::waitFor(openParentalAccess(f.context(), &settings));
        QCOMPARE_JSON(f.state.ParentAccountData(), sampleAccount());
        // QTRY_VERIFY polls, so the store may be written after the entry returns.
        QTRY_VERIFY(f.credentials.secrets.value(u"vt_ParentAccountData"_s).contains(demoParentCode));
        QDirIterator files(f.folder.path(), QDir::Files, QDirIterator::Subdirectories);
        // At least one file must exist, or the loop below would check nothing.
        QVERIFY(files.hasNext());
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(demoParentCode.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(TestParentalAccess)
#include "tst_parental_access.moc"

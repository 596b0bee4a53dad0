/*
 * Checks that JSON nested too deeply is refused on each road where outside text becomes a Json
 * value: backend answers, the preferences file, a stored preference value, route parameters and
 * notification data. Every road gets nested lists 10, 100, 1000 and 100000 levels deep; the first
 * two must be accepted and the last two refused without the value being built. A separate case
 * checks that brackets inside strings do not count as nesting.
 */
#include "app_state.h"
#include "backend/api_requests/api_manager.h"
#include "backend/push_notifications/push_notifications_handler.h"
#include "debug_capture.h"
#include "memory_credential_store.h"
#include "recording_server.h"
#include "vantor/nav/serialize_param.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A list inside a list, depth times.
QByteArray nestedLists(int depth) {
    // For example depth 3 gives "[[[]]]".
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Every road by which outside JSON comes in: deep nesting is refused as malformed before the
// value is built, instead of recursing until the stack ends.
class TestJsonDepth : public QObject {
    Q_OBJECT

private slots:
    void deepNestingIsRefused_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("accepted");
        for (const QString &road :
             {u"backend answer"_s, u"preferences file"_s, u"stored value"_s, u"route"_s, u"notification"_s}) {
            // 10 and 100 levels must pass; 1000 and 100000 must be refused.
            for (const auto &[depth, accepted] :
                 {std::pair{10, true}, {100, true}, {1000, false}, {100000, false}})
                QTest::addRow("%s, %d levels", qPrintable(road), depth) << road << depth << accepted;
        }
    }
    void deepNestingIsRefused() {
        QFETCH(QString, road);
        QFETCH(int, depth);
        QFETCH(bool, accepted);
        const QByteArray text = nestedLists(depth);

        if (road == u"backend answer"_s) {
            RecordingServer server;
            server.setAnswer({200, "application/json", text});
            QNetworkAccessManager network;
            ApiManager api(network);
            const ApiCallResponse response = QCoro::waitFor(
                api.makeApiCall(u"fetchSchools"_s, QString::fromLatin1(server.baseUrl() + "/api/schools"),
                                ApiCallType::Get, Json::object(), Json::object()));
            // The answer still arrives with status 200; only its decoded body is missing.
            QCOMPARE(response.statusCode, 200);
            QCOMPARE(response.decodedBody.has_value(), accepted);
        } else if (road == u"preferences file"_s) {
            // Refused like any unreadable file: moved aside, and the start goes on with defaults.
            QTemporaryDir folder;
            PreferencesStore prefs(folder.path());
            // vt_isReviewed sits next to the deep value to show that the whole file is dropped,
            // not just that member.
            writeFile(prefs.filePath(), "{\"vt_isReviewed\":true,\"vt_Grades\":" + text + "}");
            DebugCapture debug;
            prefs.load();
            // When refused, the file no longer exists at its path.
            QCOMPARE(QFile::exists(prefs.filePath()), accepted);
            QCOMPARE(prefs.contains(u"vt_isReviewed"_s), accepted);
        } else if (road == u"stored value"_s) {
            QTemporaryDir folder;
            PreferencesStore prefs(folder.path());
            prefs.load();
            // The deep text is stored as a preference value, so it is parsed only when the state
            // loads.
            prefs.setValue(u"vt_Grades"_s, QString::fromLatin1(text));
            MemoryCredentialStore credentials;
            VTAppState state(prefs, credentials);
            DebugCapture debug;
            QCoro::waitFor(state.initializePersistedState());
            // When accepted, Grades is the outer list whose first item is itself a list.
            QCOMPARE(state.Grades().is_array() && state.Grades().front().is_array(), accepted);
            // When refused, one decode message is logged and Grades keeps its default.
            QCOMPARE(debug.count(u"Can't decode persisted json"_s), accepted ? 0 : 1);
        } else if (road == u"notification"_s) {
            // The deep list sits inside a JSON text carried under parameterData.
            const Json data{{"parameterData", "{\"list\":" + text.toStdString() + "}"}};
            QCOMPARE(PushNotificationsHandler::getInitialParameterData(data).contains("list"), accepted);
        } else {
            // The remaining road is a route parameter decoded as JSON.
            const std::optional<ParamValue> value =
                deserializeParam(QString::fromLatin1(text), ParamType::JSON);
            QCOMPARE(value.has_value(), accepted);
        }
    }

    // Brackets inside texts are not nesting.
    void bracketsInsideTextsDoNotCount() {
        const QByteArray brackets(100000, '[');
        // One string holding 100000 '[' characters, an escaped quote and another 100000 '['
        // characters; none of them opens a list.
        const std::optional<Json> value = parseJson("[\"" + brackets + "\\\"" + brackets + "\"]");
        QVERIFY(value.has_value());
        // The escaped quote becomes one character, so the length is 2 × 100000 + 1.
        QCOMPARE(value->at(0).get<std::string>().size(), size_t(2 * brackets.size() + 1));
    }
};

QTEST_GUILESS_MAIN(TestJsonDepth)
#include "tst_json_depth.moc"

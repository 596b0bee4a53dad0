/*
 * Runs every case of the JSONPath Compliance Test Suite file through the strict compiler and
 * compares the selected values and normalized paths with the expected ones. check turns one case
 * into an empty string or a failure text; conformance collects all failures before asserting, so
 * one run reports every failing selector.
 */
#include "vantor/json/jsonpath/jsonpath.h"
#include "vantor/json/jsonpath/jsonpath_compare.h"

#include <QFile>
#include <QTest>

// Runs every case of the JSONPath Compliance Test Suite against the strict engine.
class TestJsonPathCts : public QObject {
    Q_OBJECT

private:
    // Empty when the case passes, else what went wrong.
    static QString check(const Json &testCase) {
        const std::string &selector = testCase.at("selector").get_ref<const std::string &>();
        const JsonPathCompileResult compiled = JsonPath::compile(selector);
        // Cases without invalid_selector count as valid; invalid ones pass only when compilation
        // fails.
        if (testCase.value("invalid_selector", false))
            return compiled.path ? QStringLiteral("accepted an invalid selector") : QString();
        if (!compiled.path)
            return QStringLiteral("rejected: %1 at %2")
                .arg(QString::fromStdString(compiled.error.message))
                .arg(compiled.error.position);

        Json values = Json::array();
        Json paths = Json::array();
        // Values and their paths are gathered in two parallel arrays, in selection order.
        for (const JsonPathLocatedNode &node : compiled.path->selectLocated(testCase.at("document"))) {
            values.push_back(*node.value);
            paths.push_back(node.path);
        }
        const auto matches = [&](const Json &result, const Json &resultPaths) {
            return jsonValuesEqual(values, result) && paths == resultPaths;
        };
        // A case gives either one result or several acceptable ones, each paired with the
        // results_paths entry at the same index; matching any one passes.
        if (testCase.contains("result")) {
            if (matches(testCase.at("result"), testCase.at("result_paths")))
                return {};
        } else {
            const Json &results = testCase.at("results");
            for (std::size_t i = 0; i < results.size(); ++i) {
                if (matches(results[i], testCase.at("results_paths")[i]))
                    return {};
            }
        }
        return QStringLiteral("got %1 at %2")
            .arg(QString::fromStdString(values.dump()), QString::fromStdString(paths.dump()));
    }

private slots:
    void conformance() {
        QFile file(QStringLiteral(JSONPATH_CTS_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const std::optional<Json> suite = parseJson(file.readAll());
        QVERIFY(suite && suite->contains("tests"));

        int passed = 0;
        int failed = 0;
        // Failures are printed and counted rather than asserted, so the loop reaches every case;
        // the final QCOMPARE fails the slot if any failed.
        for (const Json &testCase : suite->at("tests")) {
            const QString problem = check(testCase);
            if (problem.isEmpty()) {
                ++passed;
                continue;
            }
            ++failed;
            qInfo().noquote() << "FAIL" << QString::fromStdString(testCase.at("name").get<std::string>())
                              << "|" << QString::fromStdString(testCase.at("selector").get<std::string>())
                              << "|" << problem;
        }
        qInfo().noquote() << passed << "passed," << failed << "failed";
        QCOMPARE(failed, 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonPathCts)
#include "tst_jsonpath_cts.moc"

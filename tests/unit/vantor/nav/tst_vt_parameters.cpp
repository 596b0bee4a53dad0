/*
 * Checks VTParameters, the lookup over a VTRouteState's path parameters, query parameters and
 * extraMap. The tests show that later sources win (extraMap over query over path), that texts are
 * decoded for the asked kind while typed extraMap values are returned as stored, and that isEmpty
 * ignores the transition record kept in extraMap under transitionInfoKey. A state without that
 * record reports TransitionInfo::appDefault.
 */
#include "../message_recorder.h"
#include "vantor/nav/vt_parameters.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A stored transition record that has a transition, a Fade, zero duration and no value in its last
// field; it differs from appDefault, which has no transition and 300 ms.
const TransitionInfo instantFade{true, PageTransitionType::Fade, std::chrono::milliseconds(0), std::nullopt};

} // namespace

class TestVTParameters : public QObject {
    Q_OBJECT

private slots:
    // a is only a path value, b is in path and query, and c is in all three sources, so each name
    // shows one step of precedence.
    void laterSourcesWin() {
        VTRouteState state;
        state.pathParameters = {{u"a"_s, u"1"_s}, {u"b"_s, u"1"_s}, {u"c"_s, u"1"_s}};
        state.queryParameters = {{u"b"_s, u"2"_s}, {u"c"_s, u"2"_s}};
        state.extraMap = {{u"c"_s, qint64(3)}};
        const VTParameters params(state);
        QCOMPARE(paramAs<qint64>(params.getParam(u"a"_s, ParamType::Int)), qint64(1));
        QCOMPARE(paramAs<qint64>(params.getParam(u"b"_s, ParamType::Int)), qint64(2));
        QCOMPARE(paramAs<qint64>(params.getParam(u"c"_s, ParamType::Int)), qint64(3));
        // allParams merges the sources by name, so the three distinct names give three entries.
        QCOMPARE(state.allParams().size(), size_t(3));
    }

    void typedExtraValuesAreNotDecoded() {
        VTRouteState state;
        state.queryParameters = {{u"isSemester"_s, u"false"_s}};
        state.extraMap = {{u"isSemester"_s, true},
                          {u"course"_s, ParamValue(std::in_place_type<Json>, Json{{"id", 4}})}};
        const VTParameters params(state);
        // The typed extraMap true wins over the query text "false".
        QCOMPARE(paramAs<bool>(params.getParam(u"isSemester"_s, ParamType::Bool)), true);
        // A typed value is handed over as it is, even when the kind asked differs.
        QCOMPARE(paramAs<bool>(params.getParam(u"isSemester"_s, ParamType::String)), true);
        QCOMPARE(writeJson(*paramAs<Json>(params.getParam(u"course"_s, ParamType::JSON))), R"({"id":4})");
    }

    void queryTextsAreDecoded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows"); // the whole number read, or a null text for none
        QTest::newRow("number") << u"12"_s << u"12"_s;
        // Texts that are not whole numbers give no value for Int; an empty text is not read as
        // zero.
        QTest::newRow("decimal") << u"1.5"_s << QString();
        QTest::newRow("empty") << u""_s << QString();
    }
    void queryTextsAreDecoded() {
        QFETCH(QString, text);
        QFETCH(QString, rows);
        VTRouteState state;
        state.queryParameters = {{u"rows"_s, text}};
        const std::optional<qint64> read =
            paramAs<qint64>(VTParameters(state).getParam(u"rows"_s, ParamType::Int));
        QCOMPARE(read.has_value(), !rows.isNull());
        if (read)
            QCOMPARE(QString::number(*read), rows);
    }

    void absentParameterIsNone() {
        MessageRecorder recorder;
        // An absent name gives no value and, unlike a text that fails to decode, prints no line.
        QCOMPARE(VTParameters({}).getParam(u"rows"_s, ParamType::Int), std::nullopt);
        QVERIFY(MessageRecorder::lines().isEmpty());
    }

    void jsonQueryThatIsNotJson() {
        VTRouteState state;
        state.queryParameters = {{u"meal"_s, u"{kein json"_s}};
        MessageRecorder recorder;
        QCOMPARE(VTParameters(state).getParam(u"meal"_s, ParamType::JSON), std::nullopt);
        QCOMPARE(MessageRecorder::lines(),
                 QStringList{u"Error deserializing parameter: invalid JSON text"_s});
    }

    void isEmpty_data() {
        QTest::addColumn<bool>("withQuery");
        QTest::addColumn<bool>("withTransition");
        QTest::addColumn<bool>("empty");
        QTest::newRow("nothing") << false << false << true;
        // The transition record alone still counts as empty, because it is not a route value.
        QTest::newRow("only the transition") << false << true << true;
        QTest::newRow("transition and query") << true << true << false;
        QTest::newRow("only query") << true << false << false;
    }
    void isEmpty() {
        QFETCH(bool, withQuery);
        QFETCH(bool, withTransition);
        QFETCH(bool, empty);
        VTRouteState state;
        if (withQuery)
            state.queryParameters = {{u"isLoaded"_s, u"true"_s}};
        if (withTransition)
            state.extraMap = {{transitionInfoKey(), instantFade}};
        QCOMPARE(VTParameters(state).isEmpty(), empty);
    }

    void transitionRecord() {
        // Without a stored record, the state reports the app default.
        QCOMPARE(VTRouteState().transitionInfo(), TransitionInfo::appDefault());
        QCOMPARE(TransitionInfo::appDefault().duration, std::chrono::milliseconds(300));
        QVERIFY(!TransitionInfo::appDefault().hasTransition);
        VTRouteState state;
        state.extraMap = {{transitionInfoKey(), instantFade}};
        QCOMPARE(state.transitionInfo(), instantFade);
        // The record's key is fixed, so other code can store and find the record under the same
        // name.
        QCOMPARE(transitionInfoKey(), u"__transition_info__"_s);
    }
};

QTEST_GUILESS_MAIN(TestVTParameters)
#include "tst_vt_parameters.moc"

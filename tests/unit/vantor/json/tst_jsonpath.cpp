/*
 * Tests JsonPath behaviour outside the conformance suite: which blank the Strict and Lenient
 * syntaxes accept, where a compile error points, the integer limits on indices, exact number
 * comparison in filters, and the I-Regexp compiler in whole-text and anywhere modes. Each slot
 * compiles a path or pattern and checks only acceptance, error position or match count.
 */
#include "vantor/json/jsonpath/iregexp.h"
#include "vantor/json/jsonpath/jsonpath.h"

#include <QTest>

using namespace Qt::StringLiterals;

// What the conformance suite leaves open: the lenient syntax, error reports and the regular
// expression translation.
class TestJsonPath : public QObject {
    Q_OBJECT

private slots:
    void blankSpaceAroundTheQuery_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("strictAccepts");
        QTest::addColumn<bool>("lenientAccepts");
        // Lenient also trims blank before and after the whole query, which Strict rejects; blank
        // between segments is accepted by both, while blank after a dot, inside a name or alone is
        // rejected by both.
        QTest::newRow("trailing blank") << "$ "_ba << false << true;
        QTest::newRow("leading blank") << " $"_ba << false << true;
        QTest::newRow("trailing tab after a name") << "$.a\t"_ba << false << true;
        QTest::newRow("line breaks around") << "\r\n$.a[0]\n"_ba << false << true;
        QTest::newRow("blank before a segment") << "$ .a"_ba << true << true;
        QTest::newRow("blank after the dot") << "$. a"_ba << false << false;
        QTest::newRow("blank inside a name") << "$.a b"_ba << false << false;
        QTest::newRow("only blank") << " \t"_ba << false << false;
    }
    void blankSpaceAroundTheQuery() {
        QFETCH(QByteArray, path);
        QFETCH(bool, strictAccepts);
        QFETCH(bool, lenientAccepts);
        QCOMPARE(bool(JsonPath::compile(path.toStdString(), JsonPathSyntax::Strict).path), strictAccepts);
        QCOMPARE(bool(JsonPath::compile(path.toStdString(), JsonPathSyntax::Lenient).path), lenientAccepts);
    }

    // Positions are zero-based offsets: "$.data[" fails at 7, its end, while a bad index or filter
    // fails where it begins, at 2 after "$[" or at 3 after "$[?".
    void errorNamesThePosition_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("position");
        QTest::newRow("no root") << "a"_ba << 0;
        QTest::newRow("open bracket") << "$.data["_ba << 7;
        QTest::newRow("index beyond 2^53-1") << "$[9007199254740992]"_ba << 2;
        QTest::newRow("non-singular comparison") << "$[?@.* == 1]"_ba << 3;
        QTest::newRow("unknown function") << "$[?foo(@)]"_ba << 3;
        // Lenient positions count in the untrimmed text: the '[' in "  $.a.[" sits at 6.
        QTest::newRow("position counts leading blank") << "  $.a.["_ba << 6;
    }
    void errorNamesThePosition() {
        QFETCH(QByteArray, path);
        QFETCH(int, position);
        const JsonPathCompileResult result = JsonPath::compile(path.toStdString(), JsonPathSyntax::Lenient);
        QVERIFY(!result.path);
        QVERIFY(!result.error.message.empty());
        QCOMPARE(int(result.error.position), position);
    }

    void integerRange() {
        const Json list = Json::array({1, 2, 3});
        const auto select = [&](const char *path) {
            const JsonPathCompileResult compiled = JsonPath::compile(path);
            // 99 marks a rejected path, apart from any real count on a three-element list.
            return compiled.path ? compiled.path->select(list).size() : std::size_t(99);
        };
        // 2^53-1 is the largest accepted index; it compiles and selects nothing. The slice clamps
        // its start to 0 and its huge step leaves only index 0, so one node. -2^53 does not
        // compile.
        QCOMPARE(select("$[9007199254740991]"), 0u);
        QCOMPARE(select("$[-9007199254740991:9007199254740991:9007199254740991]"), 1u);
        QCOMPARE(select("$[-9007199254740992]"), 99u);
    }

    void numbersCompareExactly_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("count");
        // 9007199254740993 has no exact double, so only exact comparison keeps it apart from
        // 9007199254740992 and finds one match.
        QTest::newRow("beyond double precision") << "[9007199254740992,9007199254740993]"_ba
                                                 << "$[?@ == 9007199254740993]"_ba << 1;
        // The largest unsigned 64-bit value must compare above -1 without wrapping; -2 does not,
        // so one match.
        QTest::newRow("unsigned against negative") << "[18446744073709551615,-2]"_ba
                                                   << "$[?@ > -1]"_ba << 1;
        // 1.0 and 1 are equal as numbers, giving two matches.
        QTest::newRow("whole equals decimal") << "[1.0,1,2]"_ba
                                              << "$[?@ == 1]"_ba << 2;
    }
    void numbersCompareExactly() {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, path);
        QFETCH(int, count);
        const JsonPathCompileResult compiled = JsonPath::compile(path.toStdString());
        QVERIFY(compiled.path);
        QCOMPARE(int(compiled.path->select(*parseJson(document)).size()), count);
    }

    // Each pattern is compiled in both modes; a pattern the compiler rejects counts as no match in
    // either.
    void iRegexp_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");  // the whole text
        QTest::addColumn<bool>("searches"); // anywhere in the text
        QTest::newRow("dot excludes line feed") << "a.c"_ba << u"a\nc"_s << false << false;
        QTest::newRow("dot excludes carriage return") << "a.c"_ba << u"a\rc"_s << false << false;
        // The subject is UTF-8, where this emoji takes four bytes, so dot and a negated class must
        // each take a whole code point.
        QTest::newRow("dot takes a surrogate pair") << "a.c"_ba << u"a😀c"_s << true << true;
        QTest::newRow("negated class takes a surrogate pair") << "[^x]"_ba << u"😀"_s << true << true;
        // WholeText must cover all the text, so "b+" fails on "abbc", while Anywhere finds "bb".
        QTest::newRow("match is anchored, search is not") << "b+"_ba << u"abbc"_s << false << true;
        QTest::newRow("category") << "\\p{Lu}\\P{Lu}"_ba << u"Äb"_s << true << true;
        QTest::newRow("range quantifier") << "x{2,3}"_ba << u"xxxx"_s << false << true;
        QTest::newRow("class with dash at the end") << "[a-c-]+"_ba << u"b-a"_s << true << true;
        QTest::newRow("escaped specials") << "\\(\\.\\)"_ba << u"(.)"_s << true << true;
        QTest::newRow("hash and blank are plain") << "# x"_ba << u"# x"_s << true << true;
        QTest::newRow("caret anchors search") << "^b"_ba << u"ab"_s << false << false;
        // "$" does not match before a final line feed, so "b$" finds nothing in "ab" followed by a
        // line feed.
        QTest::newRow("dollar is the very end") << "b$"_ba << u"ab\n"_s << false << false;
        // Not I-Regexps, though the platform engine would accept them.
        QTest::newRow("double quantifier") << "a**"_ba << u"aa"_s << false << false;
        QTest::newRow("digit escape") << "\\d"_ba << u"1"_s << false << false;
        QTest::newRow("open-ended lower bound") << "a{,2}"_ba << u"a"_s << false << false;
        QTest::newRow("unknown category") << "\\p{Xx}"_ba << u"a"_s << false << false;
        QTest::newRow("backreference") << "(a)\\1"_ba << u"aa"_s << false << false;
        QTest::newRow("lookahead") << "(?=a)a"_ba << u"a"_s << false << false;
        QTest::newRow("empty class") << "[]"_ba << u"a"_s << false << false;
    }
    void iRegexp() {
        QFETCH(QByteArray, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QFETCH(bool, searches);
        const std::string subject = text.toStdString();
        const auto test = [&](IRegexpMode mode) {
            const auto expression = compileIRegexp(pattern.toStdString(), mode);
            return expression && iRegexpMatches(*expression, subject);
        };
        QCOMPARE(test(IRegexpMode::WholeText), matches);
        QCOMPARE(test(IRegexpMode::Anywhere), searches);
    }
};

QTEST_GUILESS_MAIN(TestJsonPath)
#include "tst_jsonpath.moc"

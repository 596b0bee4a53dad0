/*
 * Checks the text built when the app fails to start. The text is a fixed title line, a blank line
 * and the reason, followed by a blank line and the error lines in order when there are any.
 * Queries and fragments are cut from any address, whether it sits in the reason or in a line. At
 * most twelve error lines are shown; beyond that, the first eleven are kept and followed by a line
 * that counts the rest.
 */
#include "shell/start_failure.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The lines are numbered from 1, so the expected texts can be built from the same helper and a
// wrong order or a wrong cut shows up as a wrong number.
QStringList numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << u"qrc:/Tafelo/Main.qml:%1:5: error %1"_s.arg(i);
    return lines;
}

} // namespace

// A start that ends before the window shows says why; on Windows, which shows no console, this text
// is all the user sees of it.
class TestStartFailure : public QObject {
    Q_OBJECT

private slots:
    void tellsTheReasonAndTheLines_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("errorLines");
        QTest::addColumn<QString>("text");
        // With no error lines the text ends at the reason, with no trailing blank lines.
        QTest::newRow("no error lines")
            << u"Das Fenster konnte nicht geladen werden."_s << QStringList()
            << u"Tafelo konnte nicht starten.\n\nDas Fenster konnte nicht geladen werden."_s;
        QTest::newRow("several lines, in their order")
            << u"Das Fenster konnte nicht geladen werden."_s
            << QStringList{u"qrc:/Tafelo/Main.qml:4:1: module \"Tafelo.Shell\" is not installed"_s,
                           u"qrc:/Tafelo/Main.qml:5:1: module \"Tafelo.Kit\" is not installed"_s}
            << u"Tafelo konnte nicht starten.\n\nDas Fenster konnte nicht geladen werden.\n\n"
               u"qrc:/Tafelo/Main.qml:4:1: module \"Tafelo.Shell\" is not installed\n"
               u"qrc:/Tafelo/Main.qml:5:1: module \"Tafelo.Kit\" is not installed"_s;
        // Only the part of the address before the query is kept; the quote that follows it stays.
        QTest::newRow("an address in a line keeps no query")
            << u"Das Fenster konnte nicht geladen werden."_s
            << QStringList{u"qrc:/Tafelo/AppContent.qml:9:5: Cannot open 'https://chat.example.ch/c?token=geheim#x'"_s}
            << u"Tafelo konnte nicht starten.\n\nDas Fenster konnte nicht geladen werden.\n\n"
               u"qrc:/Tafelo/AppContent.qml:9:5: Cannot open 'https://chat.example.ch/c'"_s;
        QTest::newRow("an address in the reason keeps no query")
            << u"No backend at http://127.0.0.1:8787/?key=geheim"_s << QStringList()
            << u"Tafelo konnte nicht starten.\n\nNo backend at http://127.0.0.1:8787/"_s;
        // Twelve lines is the most that is shown in full.
        QTest::newRow("twelve lines fit")
            << u"R"_s << numberedLines(12)
            << u"Tafelo konnte nicht starten.\n\nR\n\n"_s + numberedLines(12).join(u'\n');
        // With thirteen lines, eleven are shown, and the count line reports the remaining 13 − 11
        // = 2.
        QTest::newRow("thirteen: eleven and the count of the rest")
            << u"R"_s << numberedLines(13)
            << u"Tafelo konnte nicht starten.\n\nR\n\n"_s + numberedLines(11).join(u'\n') +
                   u"\n… und 2 weitere Zeilen"_s;
        // A hundred lines show the same eleven, with 100 − 11 = 89 reported as the rest.
        QTest::newRow("a hundred: eleven and the count of the rest")
            << u"R"_s << numberedLines(100)
            << u"Tafelo konnte nicht starten.\n\nR\n\n"_s + numberedLines(11).join(u'\n') +
                   u"\n… und 89 weitere Zeilen"_s;
    }
    void tellsTheReasonAndTheLines() {
        QFETCH(QString, reason);
        QFETCH(QStringList, errorLines);
        // QTEST compares the built text with the row's "text" column.
        QTEST(startFailureText(reason, errorLines), "text");
    }
};

QTEST_APPLESS_MAIN(TestStartFailure)
#include "tst_start_failure.moc"

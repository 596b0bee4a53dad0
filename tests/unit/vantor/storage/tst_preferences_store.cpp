/*
 * Tests PreferencesStore by writing values with setValue and reading them back through a second
 * store opened on the same folder, because only a fresh load() shows what actually reached the
 * file. Each test builds its store on a QTemporaryDir and calls load() before using it. Other
 * tests check the file itself: its modification time, its permission bits, how unreadable content
 * is moved aside, how a short write in a forked child with a file size limit is handled, and how
 * entries of kinds PreferenceValue cannot hold are dropped.
 */
#include "vantor/storage/preferences_store.h"

#include "debug_capture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Lets PreferenceValue serve as a QTest data column so the _data rows can carry it.
Q_DECLARE_METATYPE(PreferenceValue)

class TestPreferencesStore : public QObject {
    Q_OBJECT

private slots:
    void valueKeepsItsKindAfterRestart_data() {
        QTest::addColumn<PreferenceValue>("value");
        // Umlaut, quotes and a newline must all survive escaping in the file.
        QTest::newRow("text") << PreferenceValue(u"Grüezi \"du\"\n"_s);
        QTest::newRow("empty text") << PreferenceValue(QString());
        QTest::newRow("flag") << PreferenceValue(true);
        // This is one below -2^53, the largest magnitude a double holds exactly, so a value that
        // passed through a double would come back as -9007199254740992.
        QTest::newRow("whole number") << PreferenceValue(qint64(-9007199254740993));
        // A one-item list must come back as a list, not as its bare text.
        QTest::newRow("one-item list") << PreferenceValue(QStringList{u"only"_s});
        QTest::newRow("empty list") << PreferenceValue(QStringList());
        // The text "42" must stay text and not come back as the number 42.
        QTest::newRow("text that looks like a number") << PreferenceValue(u"42"_s);
    }
    void valueKeepsItsKindAfterRestart() {
        QFETCH(PreferenceValue, value);
        QTemporaryDir folder;
        PreferencesStore store(folder.path());
        store.load();
        QVERIFY(store.setValue(u"key"_s, value));

        // A second store on the same folder knows only what load() finds in the file.
        PreferencesStore restarted(folder.path());
        restarted.load();
        QCOMPARE(restarted.value(u"key"_s), std::optional(value));
    }

    // A store that would write the bytes the file already holds leaves the file alone.
    void fileIsWrittenOnlyWhenItsBytesChange_data() {
        QTest::addColumn<PreferenceValue>("stored");
        QTest::addColumn<PreferenceValue>("set");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("written");
        QTest::newRow("same text") << PreferenceValue(u"a"_s) << PreferenceValue(u"a"_s) << false << false;
        QTest::newRow("same list") << PreferenceValue(QStringList{u"a"_s})
                                   << PreferenceValue(QStringList{u"a"_s}) << false << false;
        QTest::newRow("same text after a restart")
            << PreferenceValue(u"a"_s) << PreferenceValue(u"a"_s) << true << false;
        QTest::newRow("other text") << PreferenceValue(u"a"_s) << PreferenceValue(u"b"_s) << false << true;
        // Same text form but a different kind gives different bytes, so the file must be written.
        QTest::newRow("number in place of its text")
            << PreferenceValue(u"42"_s) << PreferenceValue(qint64(42)) << false << true;
        QTest::newRow("list in place of its one item")
            << PreferenceValue(u"a"_s) << PreferenceValue(QStringList{u"a"_s}) << true << true;
    }
    void fileIsWrittenOnlyWhenItsBytesChange() {
        QFETCH(PreferenceValue, stored);
        QFETCH(PreferenceValue, set);
        QFETCH(bool, restart);
        QFETCH(bool, written);
        QTemporaryDir folder;
        // Held by unique_ptr so the restart branch can swap in a fresh store.
        auto store = std::make_unique<PreferencesStore>(folder.path());
        store->load();
        // A second key, so the file holds more than the key under test.
        QVERIFY(store->setValue(u"other"_s, true));
        QVERIFY(store->setValue(u"key"_s, stored));
        // After a restart the store knows the old value only from the file, so the same-bytes
        // check must also work on loaded data.
        if (restart) {
            store = std::make_unique<PreferencesStore>(folder.path());
            store->load();
        }
        // A write replaces the file, so it carries a new time.
        const QDateTime old = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400);
        {
            QFile file(store->filePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Moves the file's time back by a day, so any rewrite, even within the same second,
            // shows a different modification time.
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QVERIFY(store->setValue(u"key"_s, set));
        // The time changed exactly when the row expects a write.
        QCOMPARE(QFileInfo(store->filePath()).lastModified() != old, written);

        PreferencesStore restarted(folder.path());
        restarted.load();
        // Whether or not the file was rewritten, a restarted store sees the value just set.
        QCOMPARE(restarted.value(u"key"_s), std::optional(set));
    }

    void removedKeyIsAbsentAfterRestart() {
        QTemporaryDir folder;
        PreferencesStore store(folder.path());
        store.load();
        store.setValue(u"__theme_mode__"_s, u"dark"_s);
        store.setValue(u"vt_isReviewed"_s, true);
        // Only the removal's result is checked; the two sets above are assumed to work.
        QVERIFY(store.remove(u"__theme_mode__"_s));

        PreferencesStore restarted(folder.path());
        restarted.load();
        // The removal reached the file, and the other key survived it.
        QVERIFY(!restarted.contains(u"__theme_mode__"_s));
        QCOMPARE(restarted.value(u"vt_isReviewed"_s), std::optional(PreferenceValue(true)));
    }

    void fileIsReadableByItsOwnerOnly() {
        QTemporaryDir folder;
        // The folder does not exist yet; the store must create it on its first write.
        PreferencesStore store(QDir(folder.path()).filePath(u"new/folder"_s));
        store.load();
        store.setValue(u"a"_s, u"b"_s);
        // A second set, so the mode is checked on a file that was written again, not only on one
        // newly created.
        store.setValue(u"a"_s, u"c"_s);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(store.filePath()).constData(), &status), 0);
        // The 0777 mask keeps only the permission bits, and 0600 means the owner may read and
        // write and nobody else has any access.
        QCOMPARE(status.st_mode & 0777, 0600u);
    }

    void unreadableFileIsMovedAsideAndStartIsEmpty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"vt_access\":\"abc");
        QTest::newRow("not an object") << QByteArray("[1,2]");
        // An empty file counts as unreadable too, not as an empty store.
        QTest::newRow("empty file") << QByteArray();
    }
    void unreadableFileIsMovedAsideAndStartIsEmpty() {
        QFETCH(QByteArray, content);
        QTemporaryDir folder;
        PreferencesStore store(folder.path());
        // Written before load(), so load() finds this content.
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        DebugCapture debug;
        store.load();
        // Exactly one debug line, and it says the file was moved aside.
        QCOMPARE(debug.messages().size(), 1);
        QVERIFY(debug.messages().first().contains(u"moved aside"_s));
        QVERIFY(!store.contains(u"vt_access"_s));
        // The moved copy keeps the name with a suffix appended; exactly one such file may exist.
        const QStringList aside = QDir(folder.path()).entryList({u"preferences.json.unreadable-*"_s});
        QCOMPARE(aside.size(), 1);
        QFile kept(QDir(folder.path()).filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The moved copy holds the original bytes unchanged.
        QCOMPARE(kept.readAll(), content);

        // The next set writes a fresh, readable file.
        QVERIFY(store.setValue(u"vt_isReviewed"_s, true));
        PreferencesStore restarted(folder.path());
        restarted.load();
        QCOMPARE(restarted.value(u"vt_isReviewed"_s), std::optional(PreferenceValue(true)));
    }

    // A full disk, played by a file size limit in a child process: the write comes out short.
    void shortWriteKeepsThePreviousFile() {
        QTemporaryDir folder;
        QByteArray before;
        {
            // Scoped, so this store is gone before the fork.
            PreferencesStore store(folder.path());
            store.load();
            // 3000 characters plus the key and JSON syntax stay below the child's 4096-byte limit,
            // so this file is complete.
            QVERIFY(store.setValue(u"vt_Grades"_s, QString(3000, u'g')));
            QFile file(store.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }

        // The fork confines the file size limit to the child, leaving the test process unaffected.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Files written by the child may grow to at most 4096 bytes, so the 8000-character
            // value below cannot fit.
            const rlimit limit{4096, 4096};
            // With SIGXFSZ ignored, an over-limit write returns an error instead of killing the
            // child.
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
            PreferencesStore store(folder.path());
            store.load();
            DebugCapture debug;
            const QString grown(8000, u'h');
            const bool written = store.setValue(u"vt_Grades"_s, grown);
            // The refused value must still be held in memory.
            const bool keptInMemory = store.value(u"vt_Grades"_s) == std::optional(PreferenceValue(grown));
            const bool oneLine = debug.messages().size() == 1 && debug.messages().first().contains(u"kept"_s);
            // _exit skips exit handlers in the child; the exit code reports 0 only when all three
            // checks hold.
            _exit(!written && keptInMemory && oneLine ? 0 : 1);
        }
        int status = 0;
        // The parent checks the file only after the child has finished.
        QCOMPARE(waitpid(child, &status, 0), child);
        QFile file(QDir(folder.path()).filePath(u"preferences.json"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The short write left the earlier file byte for byte.
        QCOMPARE(file.readAll(), before);
        // Among all files, hidden ones included, only preferences.json remains, so no partial file
        // was left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"preferences.json"_s});
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // refused, kept in memory, one debug line
    }

    void entryOfForeignKindIsSkipped() {
        QTemporaryDir folder;
        PreferencesStore store(folder.path());
        QFile file(store.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A decimal number and a list mixing text and a number have no PreferenceValue kind, while
        // "kept" does.
        file.write(R"({"decimal":1.5,"mixed":["a",1],"kept":"yes"})");
        file.close();

        store.load();
        QVERIFY(!store.contains(u"decimal"_s));
        QVERIFY(!store.contains(u"mixed"_s));
        // Skipping a foreign entry does not discard the rest of the file.
        QCOMPARE(store.value(u"kept"_s), std::optional(PreferenceValue(u"yes"_s)));
    }
};

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferences_store.moc"

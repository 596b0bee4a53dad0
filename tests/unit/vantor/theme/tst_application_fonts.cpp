/*
 * Checks the fonts bundled under the :/fonts resource: each file must start with one of three
 * four-byte signatures, and after loadApplicationFonts() every family the views use must be known
 * to QFontDatabase.
 */
#include "vantor/theme/application_fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt's Windows font database takes TrueType and OpenType faces only; FreeType on Linux would also
// take others, so only the files themselves show whether the icons reach a Windows user.
class TestApplicationFonts : public QObject {
    Q_OBJECT

private slots:
    void everyFaceIsTrueTypeOrOpenType_data() {
        QTest::addColumn<QString>("file");
        // One row per entry directly under :/fonts, named by its path.
        QDirIterator fonts(u":/fonts"_s);
        while (fonts.hasNext()) {
            const QString file = fonts.next();
            QTest::newRow(qPrintable(file)) << file;
        }
    }
    void everyFaceIsTrueTypeOrOpenType() {
        QFETCH(QString, file);
        QFile face(file);
        QVERIFY(face.open(QIODevice::ReadOnly));
        const QByteArray signature = face.read(4);
        // The first signature is built with an explicit length because its zero bytes would end a
        // C string early.
        const QSet<QByteArray> sfnt{QByteArray("\0\1\0\0", 4), "OTTO", "true"};
        QVERIFY2(sfnt.contains(signature),
                 qPrintable(u"signature "_s + QString::fromLatin1(signature.toHex())));
    }

    void theViewsFamiliesAreThere_data() {
        QTest::addColumn<QString>("family");
        for (const QString &family :
             {u"Roboto"_s, u"Material Icons"_s, u"Material Icons Round"_s, u"Material Icons Outlined"_s,
              u"Font Awesome 6 Free"_s, u"Font Awesome 6 Brands"_s})
            QTest::newRow(qPrintable(family)) << family;
    }
    void theViewsFamiliesAreThere() {
        // Runs before QFETCH in every row; it is called once per family.
        loadApplicationFonts();
        QFETCH(QString, family);
        QVERIFY(QFontDatabase::families().contains(family));
    }
};

// QTEST_MAIN rather than the GUI-less main, because the font database needs a GUI application.
QTEST_MAIN(TestApplicationFonts)
#include "tst_application_fonts.moc"

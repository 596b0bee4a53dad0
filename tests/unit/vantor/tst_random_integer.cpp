/*
 * Checks that randomInteger draws only whole numbers from 1 to 7 and spreads them roughly evenly
 * over 7000 draws.
 */
#include "vantor/random_integer.h"

#include <QTest>

class TestRandomInteger : public QObject {
    Q_OBJECT

private slots:
    void givesEveryNumberFromOneToSevenAndNothingElse() {
        // A fixed seed gives the same draws on every run.
        QRandomGenerator source(20261214);
        // Nine slots, so counts[n] is indexed by the drawn value; slot 0 stays unused.
        QList<int> counts(9, 0);
        for (int i = 0; i < 7000; ++i) {
            const int n = randomInteger(source);
            QVERIFY2(n >= 1 && n <= 7, qPrintable(QString::number(n)));
            ++counts[n];
        }
        for (int n = 1; n <= 7; ++n)
            QVERIFY(counts[n] > 800 && counts[n] < 1200);
    }
};

QTEST_GUILESS_MAIN(TestRandomInteger)
#include "tst_random_integer.moc"

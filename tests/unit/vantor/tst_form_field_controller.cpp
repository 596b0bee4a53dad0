/*
 * Checks that FormFieldController emits ChangeNotifier::changed only when setValue receives a
 * value unequal to the current one, for both QString and QStringList.
 */
#include "vantor/form_field_controller.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFormFieldController : public QObject {
    Q_OBJECT

private slots:
    void onlyADifferentValueTellsTheListeners() {
        FormFieldController<QString> controller(u"Mathe"_s);
        // The spy counts every emission of changed from here on.
        QSignalSpy changed(&controller, &ChangeNotifier::changed);
        controller.setValue(u"Mathe"_s);
        QCOMPARE(changed.count(), 0);
        controller.setValue(u"Deutsch"_s);
        // The new value emits exactly once and is then stored.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(controller.value(), u"Deutsch"_s);

        FormFieldController<QStringList> chips({u"Aula"_s});
        QSignalSpy chipsChanged(&chips, &ChangeNotifier::changed);
        chips.setValue({u"Aula"_s}); // equal contents are equal values here
        QCOMPARE(chipsChanged.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFormFieldController)
#include "tst_form_field_controller.moc"

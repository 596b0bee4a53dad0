// The compatibility dialog as shown: its keyed rows, the weight buttons, the first reports after
// the first frame, and a typed weight reaching the records only after the typing pause.
#include "full_year_courses_dialog.h"
#include "full_year_courses_edit_model.h"
#include "quick_item_search.h"
#include "shown_pages.h"
#include "vantor/nav/vt_router.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

Q_IMPORT_QML_PLUGIN(Tafelo_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tafelo_PagesPlugin)

using namespace Qt::StringLiterals;

namespace {

// The first pair's weights differ, the second pair's are equal.
const char *twoPairs = R"([[{"courseId":101,"name":"Informatik","weight":0.5,"courseCounts":true},
    {"courseId":201,"name":"Informatik","weight":1.0,"courseCounts":true}],
    [{"courseId":102,"name":"Sport","weight":1.0,"courseCounts":false},
    {"courseId":202,"name":"Sport","weight":1.0,"courseCounts":true}]])";

// The weight of the dialog's record at index, as JSON text; empty while there is none.
QString weightOf(const FullYearCoursesEditModel *model, size_t index) {
    const Json &records = model->courses();
    const Json record = index < records.size() ? records.at(index) : Json();
    return record.is_object() && record.contains("combinedWeight")
               ? QString::fromStdString(writeJson(record.at("combinedWeight")))
               : QString();
}

} // namespace

class TestFullYearDialogView : public QObject {
    Q_OBJECT

private slots:
    void rowsAsShownAndTyped() {
        ShownPages pages;
        QVERIFY(pages.isShown());
        HomeViewFixture &fixture = pages.fixture;
        QQuickWindow *window = pages.window;
        QCoro::Task<std::optional<Json>> opening = showFullYearCoursesDialog(
            fixture.services().context(), *parseJson(std::string_view(twoPairs)), u"HS 2026"_s, u"FS 2026"_s);
        QTRY_VERIFY(findVisibleNamed(window->contentItem(), u"FullYearCoursesEditWidget"_s));
        QQuickItem *dialog = findVisibleNamed(window->contentItem(), u"FullYearCoursesEditWidget"_s);
        auto *model = dialog->findChild<FullYearCoursesEditModel *>();
        QVERIFY(model);

        // After the first frame every row has reported: the second course's weight.
        QTRY_COMPARE(weightOf(model, 1), u"1.0"_s);
        QCOMPARE(weightOf(model, 0), u"1.0"_s);
        QQuickItem *first = findVisibleNamed(window->contentItem(), u"Keyeqe_0_of_2"_s);
        QQuickItem *second = findVisibleNamed(window->contentItem(), u"Keyeqe_1_of_2"_s);
        QVERIFY(first && second);

        // Differing weights: the first course's button, then the second's; equal ones: none.
        QQuickItem *course1 = findVisibleNamed(first, u"course1WeightButton"_s);
        QQuickItem *course2 = findVisibleNamed(first, u"course2WeightButton"_s);
        QVERIFY(course1 && course2);
        QCOMPARE(course1->property("text").toString(), u"0.5"_s);
        QCOMPARE(course2->property("text").toString(), u"1.0"_s);
        QVERIFY(centreOf(course1).x() < centreOf(course2).x());
        QVERIFY(!findVisibleNamed(second, u"course1WeightButton"_s));
        QVERIFY(!findVisibleNamed(second, u"course2WeightButton"_s));

        // Typed: the field shows it at once, the record takes it after the pause.
        QQuickItem *field = findVisibleNamed(first, u"ownWeightField"_s);
        QVERIFY(field);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const char key : {'1', '.', '2', '5'})
            QTest::keyClick(window, key);
        QCOMPARE(field->property("text").toString(), u"1.25"_s);
        QCOMPARE(weightOf(model, 0), u"1.0"_s);
        QTRY_COMPARE(weightOf(model, 0), u"1.25"_s);

        // A letter empties the field; Enter reports at once.
        QTest::keyClick(window, 'x');
        QCOMPARE(field->property("text").toString(), QString());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(weightOf(model, 0), u"0.0"_s);

        fixture.services().router()->closeEntry(model->property("entryId").toInt());
        QVERIFY(!QCoro::waitFor(std::move(opening)));
    }
};

QTEST_MAIN(TestFullYearDialogView)
#include "tst_full_year_dialog_view.moc"

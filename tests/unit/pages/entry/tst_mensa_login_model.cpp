/*
 * Tests the canteen-menu entry page model. After setContext and start, the model loads a school
 * list. viewMenu only navigates once a school is loaded; it then stores the chosen school as the
 * previous school and pushes the menu route with the school percent-encoded in its query.
 */
#include "mensa_login_model.h"
#include "page_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMensaLoginModel : public QObject {
    Q_OBJECT

private slots:
    void viewingRemembersTheSchoolAndOpensItsMenu() {
        PageFixture f;
        MensaLoginModel model;
        model.setContext(f.context());
        model.start();
        // The school list has not arrived yet, so viewMenu leaves the router at its single start
        // entry and logs no state-update event.
        model.viewMenu(); // before the school list: no school to show
        QCOMPARE(f.router.rowCount(), 1);
        QVERIFY(!f.sink.events.contains(u"Button_update_app_state"_s));

        QTRY_VERIFY(model.school()->isLoaded());
        model.school()->choose(u"Kantonsschule Zürich Nord"_s);
        model.viewMenu();
        QCOMPARE(f.state.previousSchool(), u"Kantonsschule Zürich Nord"_s);
        // The school is sent as UTF-8 percent-encoding: the space becomes %20 and ü becomes
        // %C3%BC.
        QCOMPARE(f.router.location(), u"/mensaMenu2OnlyMensa?school=Kantonsschule%20Z%C3%BCrich%20Nord"_s);
        QVERIFY(f.sink.events.endsWith(u"Button_navigate_to"_s));
    }

    void firstStartViewsWithTheEmptySchool() {
        PageFixture f;
        MensaLoginModel model;
        model.setContext(f.context());
        model.start();
        QTRY_VERIFY(model.school()->isLoaded());
        model.viewMenu();
        // On a first start with nothing chosen, the empty string is both stored and sent as an
        // empty query value.
        QCOMPARE(f.state.previousSchool(), QString());
        QCOMPARE(f.router.location(), u"/mensaMenu2OnlyMensa?school="_s);
        model.openStudentSignIn();
        QCOMPARE(f.router.location(), u"/login"_s);
    }
};

QTEST_MAIN(TestMensaLoginModel)
#include "tst_mensa_login_model.moc"

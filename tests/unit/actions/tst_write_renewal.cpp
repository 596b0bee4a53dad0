// Every write renews an expired access token once and sends itself again with the new one, and
// takes a success whose body is not JSON (a captive portal's page) as the failure it is.
#include "add_exam_model.h"
#include "demo_student.h"
#include "edit_course_model.h"
#include "notification_manager_model.h"
#include "page_fixture.h"
#include "parental_access_entry.h"
#include "parental_control_edit_model.h"
#include "settings2_model.h"
#include "started_page.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One value per page write under test; the data rows pair each with the path it posts to.
enum class Write { NotificationSwitch, NotificationOptions, ParentAccount, Course, Exam };

// Reads the dev server's own stored data, so the course edited, or the course an exam is added to,
// exists there.
const Json &firstStoredCourse(PageFixture &f) {
    return f.server.state().semesters.at(0).at("courses").at(0);
}

// Runs the write on its page to its end.
void runWrite(Write write, PageFixture &f) {
    // Each case starts its page model over the fixture, sets what the save needs and waits for the
    // save to finish; the page is destroyed on return.
    switch (write) {
    case Write::NotificationSwitch: {
        StartedPage<Settings2Model> page(f, Json::object());
        QCoro::waitFor(page.model.switchGrade(true));
        return;
    }
    case Write::NotificationOptions: {
        // The router is put on the notification manager's route, pushed over Settings2, before
        // that model starts.
        f.router.goNamed(u"Settings2"_s);
        f.router.pushNamed(u"NotificationManager"_s);
        StartedPage<NotificationManagerModel> page(f, Json::object());
        QCoro::waitFor(page.model.saveTask());
        return;
    }
    case Write::ParentAccount: {
        StartedPage<ParentalControlEditModel> page(f, Json::object());
        page.model.setName(u"Mami"_s);
        QCoro::waitFor(page.model.saveAccount());
        return;
    }
    case Write::Course: {
        const Json &stored = firstStoredCourse(f);
        // The stored course is rebuilt in the shape the editor's "subject" argument takes, with
        // the weight nested under "info".
        const Json course{{"courseId", stored.at("courseId")},
                          {"courseName", stored.at("courseName")},
                          {"courseShort", stored.at("courseShort")},
                          {"courseCounts", stored.at("courseCounts")},
                          {"info", {{"weight", stored.at("weight")}}}};
        StartedPage<EditCourseModel> page(f, Json{{"subject", course}});
        QCoro::waitFor(page.model.saveAction());
        return;
    }
    case Write::Exam: {
        // The exam goes to the first stored course, as a non-semester exam.
        StartedPage<AddExamModel> page(
            f, Json{{"courseId", firstStoredCourse(f).at("courseId")}, {"isSemester", false}});
        page.model.setTitle(u"Probe"_s);
        QCoro::waitFor(page.model.saveAction());
        return;
    }
    }
}

} // namespace

// Lets QTest data columns hold Write values.
Q_DECLARE_METATYPE(Write)

class TestWriteRenewal : public QObject {
    Q_OBJECT

private slots:
    void expiredTokenIsRenewedOnceAndTheWriteRepeated_data() {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("path");
        QTest::newRow("notification switch") << Write::NotificationSwitch << u"/api/notifications"_s;
        QTest::newRow("notification options") << Write::NotificationOptions << u"/api/notifications/manage"_s;
        QTest::newRow("parent account") << Write::ParentAccount << u"/api/parent/code"_s;
        QTest::newRow("course editor") << Write::Course << u"/api/course/edit"_s;
        QTest::newRow("exam") << Write::Exam << u"/api/exam"_s;
    }

    void expiredTokenIsRenewedOnceAndTheWriteRepeated() {
        QFETCH(Write, write);
        QFETCH(QString, path);
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state, true));
        // With every token expired, the write's first attempt is refused.
        f.server.tokens().expireAll();
        QList<int> answers;
        // Only answers on the write's own path are kept, so the refresh call and other requests
        // are left out.
        QObject::connect(&f.server, &DevBackend::answered, &f.server,
                         [&](const QString &answered, int status) {
                             if (answered == path)
                                 answers.append(status);
                         });
        // Only requests sent from here on are counted below.
        f.network.sent.clear();

        runWrite(write, f);

        // Exactly two answers on the path, the refusal and the repeated write's success; a third
        // would be a second retry.
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0), 401);
        QVERIFY(answers.at(1) >= 200 && answers.at(1) <= 299);
        // The token is renewed exactly once for the whole write.
        QCOMPARE(f.network.sentTexts(u"/api/token/refresh"_s).size(), 1);
    }

    // The same writes and paths as the renewal test.
    void unreadableSuccessIsNoSuccess_data() { expiredTokenIsRenewedOnceAndTheWriteRepeated_data(); }

    void unreadableSuccessIsNoSuccess() {
        QFETCH(Write, write);
        QFETCH(QString, path);
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state, true));
        // Stored beforehand so that an unreadable answer can be shown not to replace it.
        const Json account{{"profileName", "Mama"}, {"code", 482913}};
        f.state.setParentAccountData(account);
        // The write's path answers with a success whose body is not JSON.
        f.fault(path, Fault{.malformed = true});

        runWrite(write, f);

        // None of the success notices the pages show may appear.
        for (const QString &success :
             {u"Updated"_s, u"Änderungen erfolgreich gespeichert!"_s, u"Account erstellt/aktualisiert"_s})
            QVERIFY2(!f.notices.contains(success), qPrintable(success));
        QCOMPARE_JSON(f.state.ParentAccountData(), account);
        // Nor does the page move on to /grades.
        QVERIFY(f.router.location() != u"/grades"_s);
    }

    void unreadableAccountAnswerKeepsTheStoredOne() {
        PageFixture f;
        QVERIFY(signInDemoStudent(f.context().backend, f.state, true));
        const Json account{{"profileName", "Mama"}, {"code", 482913}};
        f.state.setParentAccountData(account);
        f.fault(u"/api/parent/code"_s, Fault{.malformed = true});
        StartedPage<ParentalControlEditModel> page(f, Json::object());

        // The reload runs on its own, with the started page's model and the ParentalControl route
        // name.
        const ParentAccountLoad outcome =
            QCoro::waitFor(reloadParentAccount(f.context(), &page.model, u"ParentalControl"_s));

        QCOMPARE(outcome, ParentAccountLoad::Failed);
        QCOMPARE_JSON(f.state.ParentAccountData(), account);
        QVERIFY(!f.notices.contains(u"Elternzugriffsdaten aktualisiert!"_s));
    }
};

QTEST_GUILESS_MAIN(TestWriteRenewal)
#include "tst_write_renewal.moc"

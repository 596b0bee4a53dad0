/*
 * Signs the page fixture in as the local backend's demo student, opens the settings tab and clears
 * the sent-request log, so tests count only their own requests; sampleAccount gives the backend's
 * sample record.
 */
#include "parental_fixture.h"

#include "demo_student.h"

using namespace Qt::StringLiterals;

SignedInFixture::SignedInFixture() {
    signInDemoStudent(context().backend, state);
    notifier.update({true, u"uid"_s, demoEmail});
    router.goNamed(u"Settings2"_s);
    network.sent.clear();
}

qsizetype SignedInFixture::accountRequests() const {
    return std::count_if(network.sent.begin(), network.sent.end(),
                         [](const SentRequest &request) { return request.path == u"/api/parent/code"_s; });
}

Json sampleAccount() {
    return Json::parse(R"({"code":482913,"email":"lena.meier@gymi-muensterplatz.ch",
        "school":"Gymnasium Münsterplatz","profileName":"Mami","isTimetable":true,"isGrades":true,
        "isAbsences":false})");
}

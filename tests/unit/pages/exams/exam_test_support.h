#pragma once

#include "page_fixture.h"
#include "vantor/nav/page_arguments.h"

#include <QString>

#include <memory>

// A page model of the exam pages over the fixture, with its route values, started.
template <typename Model> struct ExamPage {
    PageArguments arguments;
    Model model;
    ExamPage(PageFixture &f, const Json &routeValues)
        : arguments(QString(), QUrl(), routeValues) {
        model.setContext(f.context());
        model.setPageArguments(&arguments);
        model.start();
    }
};

// The id of the topmost stack entry (a dialog or sheet just opened).
int topEntryId(const VTRouter &router);
// Signs the demo student in with both tokens, so that a renewal can succeed.
bool signInWithRenewal(PageFixture &f);
// The first course of the local backend's current semester.
Json firstBackendCourse(PageFixture &f);
// The bodies of the requests to that path that reached the scripted server.
QList<Json> scriptedBodies(const PageFixture &f, const QByteArray &path);

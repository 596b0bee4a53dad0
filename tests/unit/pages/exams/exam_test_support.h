#pragma once

#include "page_fixture.h"
#include "started_page.h"

#include <memory>

template <typename Model> using ExamPage = StartedPage<Model>;

// The id of the topmost stack entry (a dialog or sheet just opened).
int topEntryId(const VTRouter &router);
// Signs the demo student in with both tokens, so that a renewal can succeed.
bool signInWithRenewal(PageFixture &f);
// The first course of the local backend's current semester.
Json firstBackendCourse(PageFixture &f);
// The bodies of the requests to that path that reached the scripted server.
QList<Json> scriptedBodies(const PageFixture &f, const QByteArray &path);

#pragma once

#include "page_fixture.h"
#include "vantor/nav/page_arguments.h"

#include <QString>
#include <QUrl>

// A page model over the fixture, with its route values, started.
template <typename Model> struct StartedPage {
    PageArguments arguments;
    Model model;
    StartedPage(PageFixture &f, const Json &routeValues)
        : arguments(QString(), QUrl(), routeValues) {
        model.setContext(f.context());
        model.setPageArguments(&arguments);
        model.start();
    }
};

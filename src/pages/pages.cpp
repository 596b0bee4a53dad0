#include "pages/pages.h"

#include "vantor/nav/route_table.h"

#include <QFile>

using namespace Qt::StringLiterals;

QUrl pageView(const QString &viewName) {
    return QUrl(u"qrc:/Tafelo/Pages/"_s + viewName + u".qml"_s);
}

bool hasPageView(const QString &viewName) {
    return QFile::exists(u':' + pageView(viewName).path());
}

void registerPages(PageRegistry &registry) {
    for (const VTRoute &route : routeTable())
        if (hasPageView(route.pageName))
            registry.pages.insert(route.pageName, pageView(route.pageName));
}

/*
 * Resolves the QML view for a page or dialog name by looking in the pages folder and then the
 * components folder. registerPages adds only the routes whose view file exists.
 */
#include "pages/pages.h"

#include "custom_code/navigation/route_table.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Pages first, then the dialogs the components module holds.
const QString viewFolders[] = {u"qrc:/Tafelo/Pages/"_s, u"qrc:/Tafelo/Components/"_s};

// The folder "qrc:/Tafelo/Pages/" with "LoginWidget" gives "qrc:/Tafelo/Pages/LoginWidget.qml".
QUrl viewIn(const QString &folder, const QString &viewName) {
    return QUrl(folder + viewName + u".qml"_s);
}

bool exists(const QUrl &view) {
    // QFile needs the resource path, so ":" goes before the URL's path:
    // "/Tafelo/Pages/LoginWidget.qml" becomes ":/Tafelo/Pages/LoginWidget.qml".
    return QFile::exists(u':' + view.path());
}

} // namespace

QUrl pageView(const QString &viewName) {
    for (const QString &folder : viewFolders)
        if (const QUrl view = viewIn(folder, viewName); exists(view))
            return view;
    // If neither folder has the view, the pages-folder URL is returned anyway.
    return viewIn(viewFolders[0], viewName);
}

bool hasPageView(const QString &viewName) {
    // pageView also returns a URL for a view that does not exist, so the file is checked again
    // here.
    return exists(pageView(viewName));
}

void registerPages(PageRegistry &registry) {
    for (const VTRoute &route : routeTable())
        if (hasPageView(route.pageName))
            registry.pages.insert(route.pageName, pageView(route.pageName));
}

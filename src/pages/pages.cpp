#include "pages/pages.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// The page classes that have a view; each view file is named after its class.
const QStringList pagesWithViews = {
    u"HomePageWidget"_s,      u"LoginWidget"_s,       u"ParentalCodeWidget"_s, u"MensaLoginWidget"_s,
    u"FullfetchPageWidget"_s, u"LoadingPageWidget"_s, u"MensaMenu2Widget"_s,   u"MensaMenu2OnlyMensaWidget"_s,
    u"MealDetailsWidget"_s,
};
} // namespace

QUrl pageView(const QString &viewName) {
    return QUrl(u"qrc:/Tafelo/Pages/"_s + viewName + u".qml"_s);
}

bool hasPageView(const QString &viewName) {
    return QFile::exists(u':' + pageView(viewName).path());
}

void registerPages(PageRegistry &registry) {
    for (const QString &pageName : pagesWithViews)
        registry.pages.insert(pageName, pageView(pageName));
}

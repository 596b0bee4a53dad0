#include "pages/pages.h"

using namespace Qt::StringLiterals;

namespace {
// The view files of the page classes, under the module's resource folder.
const std::initializer_list<std::pair<const char16_t *, const char16_t *>> pageViews = {
    {u"HomePageWidget", u"HomePageWidget.qml"},
    {u"LoginWidget", u"LoginWidget.qml"},
    {u"ParentalCodeWidget", u"ParentalCodeWidget.qml"},
    {u"MensaLoginWidget", u"MensaLoginWidget.qml"},
    {u"FullfetchPageWidget", u"FullfetchPageWidget.qml"},
    {u"LoadingPageWidget", u"LoadingPageWidget.qml"},
    {u"MensaMenu2Widget", u"MensaMenu2Widget.qml"},
    {u"MensaMenu2OnlyMensaWidget", u"MensaMenu2OnlyMensaWidget.qml"},
    {u"MealDetailsWidget", u"MealDetailsWidget.qml"},
};
} // namespace

void registerPages(PageRegistry &registry) {
    for (const auto &[pageName, file] : pageViews)
        registry.pages.insert(QString::fromUtf16(pageName),
                              QUrl(u"qrc:/Tafelo/Pages/"_s + QString::fromUtf16(file)));
}

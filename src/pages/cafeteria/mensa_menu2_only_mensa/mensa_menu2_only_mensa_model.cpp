#include "mensa_menu2_only_mensa_model.h"

#include "backend/api_requests/api_calls.h"
#include "vantor/json/json_field.h"

using namespace Qt::StringLiterals;

MensaMenu2OnlyMensaModel::MensaMenu2OnlyMensaModel(QObject *parent)
    : WeeklyMenuModel(u"MensaMenu2OnlyMensaWidget"_s, parent) {}

void MensaMenu2OnlyMensaModel::setPageArguments(PageArguments *arguments) {
    if (m_pageArguments)
        disconnect(m_pageArguments, nullptr, this, nullptr);
    m_pageArguments = arguments;
    // The same page shown with another school asks for that school's menu.
    if (arguments)
        connect(arguments, &PageArguments::changed, this, &MensaMenu2OnlyMensaModel::build);
    emit pageArgumentsChanged();
}

QString MensaMenu2OnlyMensaModel::screenName() const {
    return u"MensaMenu2OnlyMensa"_s;
}

QString MensaMenu2OnlyMensaModel::mealTapEvent() const {
    return u"MENSA_MENU2_ONLY_MENSA_Container_9mfepm8"_s;
}

QCoro::Task<ApiCallResponse> MensaMenu2OnlyMensaModel::requestMenu() {
    OptionalText school;
    if (m_pageArguments) {
        const Json value = getJsonField(m_pageArguments->json(), "$.school");
        if (value.is_string())
            school = QString::fromStdString(value.get<std::string>());
    }
    return GetMensaWeeklyNoAuthCall::call(context().backend, school);
}

/*
 * Implements the base shared by the entry pages. It forwards the school choice's changes as the
 * page's own change signal, builds the school list on start and on request, and opens the privacy
 * page on the backend host.
 */
#include "pages/entry/shared/entry_page_model.h"
#include "vantor/kit/url_launcher.h"

using namespace Qt::StringLiterals;

EntryPageModel::EntryPageModel(QString elementType, QString screenName, QString privacyTapEvent,
                               QObject *parent)
    : PageModel(std::move(elementType), std::move(screenName), parent)
    , m_privacyTapEvent(std::move(privacyTapEvent)) {
    // Every change of the dropdown, whether a list arriving or a school being chosen, reaches the
    // view as the page's changed signal.
    connect(&m_school, &SchoolChoice::changed, this, &PageModel::changed);
}

QString EntryPageModel::disclaimer() {
    return u"Sources of Information:\nAll data displayed in this app is retrieved directly from the "
           u"respective "
           u"school's intranet system after the student logs in.\n\nDisclaimer:\nTafelo is not affiliated "
           u"with, endorsed by, or connected to the government of the Canton of Zurich or any educational "
           u"authority. It is a private, third-party service developed to enhance accessibility for "
           u"students."_s;
}

void EntryPageModel::openPrivacyPolicy() const {
    log(m_privacyTapEvent);
    log(u"Text_launch_u_r_l"_s);
    if (context().urlLauncher)
        context().urlLauncher->launchExternal(privacyPolicyUrl(context().backend).toString());
}

void EntryPageModel::rebuild() {
    // build is a coroutine that is not awaited here, so changed is emitted at once, possibly
    // before the list has come.
    m_school.build(context());
    emit changed();
}

void EntryPageModel::pageStarted() {
    m_school.build(context());
}

QUrl privacyPolicyUrl(const BackendEndpoint &backend) {
    return QUrl(backend.baseUrl + u"/home/privacy-policy"_s);
}

#pragma once

#include "pages/entry/shared/school_choice.h"
#include "shell/page_model.h"

// What the three entry pages share: the school dropdown, the privacy link and the disclaimer.
class EntryPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base of the entry page models")
    Q_PROPERTY(SchoolChoice *school READ school CONSTANT)
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT)

public:
    // privacyTapEvent: the page's own event for a tap on the privacy link.
    EntryPageModel(QString elementType, QString screenName, QString privacyTapEvent,
                   QObject *parent = nullptr);

    SchoolChoice *school() { return &m_school; }
    const std::optional<QString> &schoolValue() const { return m_school.schoolValue(); }
    static QString disclaimer();

    Q_INVOKABLE void openPrivacyPolicy() const;
    // A rebuild of the page, which asks for the schools again (served from the cache).
    Q_INVOKABLE void rebuild();

protected:
    void pageStarted() override;

private:
    QString m_privacyTapEvent;
    SchoolChoice m_school;
};

// The privacy policy on the backend host.
QUrl privacyPolicyUrl(const BackendEndpoint &backend);

#pragma once

#include "absence_entries_model.h"
#include "actions/shared_load.h"
#include "components/cards/no_permission_component_models.h"
#include "shell/page_model.h"
#include "vantor/kit/vantor_tab_controller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The absences tab: the stored summary and the two stored lists, loaded afresh once after the
// first frame; after a 404 the access-denied card for the rest of the page's life.
class AbsencesModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAbsenceAccess READ hasAbsenceAccess NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY viewChanged)
    Q_PROPERTY(AbsenceEntriesModel *absences READ absences CONSTANT)
    Q_PROPERTY(AbsenceEntriesModel *others READ others CONSTANT)
    Q_PROPERTY(VantorTabController *wideTabController READ wideTabController CONSTANT)
    Q_PROPERTY(VantorTabController *compactTabController READ compactTabController CONSTANT)
    Q_PROPERTY(NoPermissionComponentModel *noPermissionComponentModel READ noPermissionComponentModel NOTIFY
                   servicesChanged)

public:
    explicit AbsencesModel(QObject *parent = nullptr);
    ~AbsencesModel() override;

    // The load: one request, on failure one renewal and one repeat.
    QCoro::Task<LoadOutcome> loadAbsences();

    // The wide layout unless the window is narrower than 1000 and lower than 500.
    Q_INVOKABLE bool isWideLayout(qreal width, qreal height) const;
    // Opens the detail card of an entry (list 0: "Absenzen", 1: "Andere") centred on a point.
    Q_INVOKABLE void openEntry(int list, int row, qreal centreX, qreal centreY);

    bool hasAbsenceAccess() const { return m_hasAbsenceAccess; }
    bool isLoading() const { return m_isLoading; }
    // The summary's six rows: label, value and their colours.
    QVariantList summaryRows() const;
    AbsenceEntriesModel *absences() const { return m_absences; }
    AbsenceEntriesModel *others() const { return m_others; }
    VantorTabController *wideTabController() const { return m_wideTabController; }
    VantorTabController *compactTabController() const { return m_compactTabController; }
    NoPermissionComponentModel *noPermissionComponentModel() const { return m_noPermissionComponentModel; }

    void dispose() override;

signals:
    void viewChanged();

protected:
    void contextSet() override;
    void pageStarted() override;

private:
    SharedLoad absencesLoad();
    void setLoading(bool loading);
    // Brings the lists in line with the store.
    void followStore();

    bool m_hasAbsenceAccess = true;
    bool m_isLoading = false;
    bool m_started = false;
    AbsenceEntriesModel *m_absences;
    AbsenceEntriesModel *m_others;
    VantorTabController *m_wideTabController;
    VantorTabController *m_compactTabController;
    QPointer<NoPermissionComponentModel> m_noPermissionComponentModel;
    LoadSerial m_loadSerial = std::make_shared<quint64>(0);
};

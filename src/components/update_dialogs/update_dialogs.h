#pragma once

#include "pages/entry/shared/page_model.h"

// Which update dialog an update check asks for. A failed check, or flags that are missing or
// false, ask for none; a required update wins over one that is soon due.
enum class UpdateNotice { None, Required, Soon };
UpdateNotice updateNoticeFor(const ApiCallResponse &check);

// Shows the dialog of notice over the current page (logging "HomePage_alert_dialog"); a tap
// outside it does not close it. Ends when the dialog is closed, at once for None.
QCoro::Task<> showUpdateDialog(AppContext context, UpdateNotice notice);

// The card of the update-required dialog: it only leads to the update page and never closes.
class UpdateRequiredModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UpdateRequiredModel(QObject *parent = nullptr);

    // "Update": opens the update page in the browser; the dialog stays.
    Q_INVOKABLE void openUpdatePage() const;
};

// The card of the update-soon dialog: a warning that "Schliessen" closes.
class UpdateSoonModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit UpdateSoonModel(QObject *parent = nullptr);

    Q_INVOKABLE void close(int entryId) const;
};

#pragma once

#include "shell/page_model.h"

// The cards of the two update dialogs; the home page shows them by their view names
// ("UpdateRequiredWidget", "UpdateSoonWidget") after its update check.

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

#pragma once

#include "shell/page_model.h"

// The card of the rating dialog: "Bewerten" opens the rating page and leaves the dialog open;
// only "Hier bleiben" closes it. It reads and writes nothing of the state store.
class RatingComponentModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RatingComponentModel(QObject *parent = nullptr);

    // "Bewerten": the rating page in the browser; every tap opens it again.
    Q_INVOKABLE void rate() const;
    // "Hier bleiben": closes the dialog of that stack entry.
    Q_INVOKABLE void stay(int entryId) const;
};

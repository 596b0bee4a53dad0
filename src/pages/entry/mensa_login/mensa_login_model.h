#pragma once

#include "pages/entry/shared/entry_page_model.h"

// The cafeteria menu of a chosen school, without signing in.
class MensaLoginModel : public EntryPageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MensaLoginModel(QObject *parent = nullptr);

    // "Ansehen": remembers the school and opens its menu. Before the school list has come there
    // is no school to show, and nothing happens.
    Q_INVOKABLE void viewMenu();
    // "Intranet Login".
    Q_INVOKABLE void openStudentSignIn();
};

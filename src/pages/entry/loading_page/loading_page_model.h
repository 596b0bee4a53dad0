#pragma once

#include "shell/page_model.h"

// Chooses from the stored state between the home route and the student sign-in.
class LoadingPageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoadingPageModel(QObject *parent = nullptr);

    // Once per page, after the first frame.
    Q_INVOKABLE void decide();

private:
    bool m_decided = false;
};

// Whether the stored state allows going straight to the home route: the first start is done
// and a refresh token is stored (not its default "refresh", not empty).
bool canSkipSignIn(bool isNotFirstStart, const QString &refresh);

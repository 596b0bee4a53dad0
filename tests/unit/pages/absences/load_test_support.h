#pragma once

#include "page_fixture.h"

#include <QStringList>

// Signs the demo student in with both tokens, so that a renewal reaches the local backend.
void signInWithRefreshToken(PageFixture &fixture);

// Every notice shown, as "text|duration ms|background", in order.
class NoticeLog {
public:
    explicit NoticeLog(SnackBarService &snackBars);
    // Takes the queued notices too; the device-token upload's own notice is left out.
    QStringList drained();

private:
    SnackBarService &m_snackBars;
    QStringList m_shown;
};

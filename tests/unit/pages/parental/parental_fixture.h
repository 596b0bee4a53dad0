#pragma once

#include "page_fixture.h"

// The page services signed in as the local backend's demo student, on the settings tab.
class SignedInFixture : public PageFixture {
public:
    SignedInFixture();

    // The backend holds no parent account: reading it answers 404.
    void removeBackendAccount() { server.state().parentAccount.reset(); }
    // How many requests reached "/api/parent/code".
    qsizetype accountRequests() const;
};

// The local backend's sample account.
Json sampleAccount();

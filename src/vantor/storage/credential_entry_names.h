#pragma once

#include <QString>

// How the system's credential store tells one program's entries from another's.
enum class CredentialNaming {
    // Entries belong to the program's service (Secret Service): an entry under the key alone
    // is one an earlier version of this program left.
    ServiceScoped,
    // An entry is named by its name alone, user-wide (the Credential Manager): an entry under the
    // key alone may be another program's, and no version of this one wrote such names there.
    UserWide,
};

constexpr CredentialNaming platformCredentialNaming() {
#ifdef Q_OS_WIN
    return CredentialNaming::UserWide;
#else
    return CredentialNaming::ServiceScoped;
#endif
}

// The entries a key stands for.
struct CredentialEntryNames {
    // The one read and written.
    QString name;
    // Read when name holds nothing and then moved to it; removed with it. Empty for none.
    QString earlierName;
};

CredentialEntryNames credentialEntryNames(const QString &service, const QString &key,
                                          CredentialNaming naming);

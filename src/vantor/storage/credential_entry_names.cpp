/*
 * Builds the entry name as service/key; service-scoped naming also returns the key as its second
 * name, user-wide naming an empty one.
 */
#include "vantor/storage/credential_entry_names.h"

CredentialEntryNames credentialEntryNames(const QString &service, const QString &key,
                                          CredentialNaming naming) {
    const QString name = service + u'/' + key;
    switch (naming) {
    case CredentialNaming::ServiceScoped:
        return {name, key};
    case CredentialNaming::UserWide:
        return {name, {}};
    }
    return {name, {}};
}

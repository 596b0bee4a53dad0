/*
 * Keeps secrets in the system keychain through QtKeychain jobs, each started and awaited by run()
 * and later destroyed through JobDeleter. Each public call first turns the key into entry names
 * with credentialEntryNames. read falls back to the earlier name when the new one is missing and
 * moves a found secret over, while remove clears both names. Job errors map to Found, NotFound or
 * Unavailable for reads, and to true or false for writes and removals, where an absent entry
 * counts as removed.
 */
#include "vantor/storage/keychain_credential_store.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// deleteLater leaves the delete to the event loop, so a job is not destroyed while its finished
// signal may still be running.
struct JobDeleter {
    void operator()(QKeychain::Job *job) const { job->deleteLater(); }
};

template <typename JobType> using JobPointer = std::unique_ptr<JobType, JobDeleter>;

template <typename JobType> JobPointer<JobType> makeJob(const QString &service, const QString &key) {
    JobPointer<JobType> job(new JobType(service));
    // The unique_ptr owns the job, so the job must not delete itself on finish; with no insecure
    // fallback, a missing keychain fails the job instead of putting the secret in a plain file.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it; a job may finish inside start() already.
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job) {
    // Connected before start() because a finish inside it emits before any await could catch it;
    // awaiting the signal afterwards would then wait for an emission that never comes.
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, CredentialNaming naming)
    : m_service(std::move(service))
    , m_naming(naming) {}

QCoro::Task<CredentialRead> KeychainCredentialStore::readEntry(QString name) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, name);
    // NoError gives Found, EntryNotFound gives NotFound, and every other error gives Unavailable,
    // which LimitedCredentialStore takes as the store being gone.
    switch (co_await run(job.get())) {
    case QKeychain::NoError:
        co_return CredentialRead{CredentialRead::Status::Found, job->textData()};
    case QKeychain::EntryNotFound:
        co_return CredentialRead{CredentialRead::Status::NotFound, {}};
    default:
        co_return CredentialRead{CredentialRead::Status::Unavailable, {}};
    }
}

QCoro::Task<bool> KeychainCredentialStore::removeEntry(QString name) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, name);
    const QKeychain::Error error = co_await run(job.get());
    // An entry that is already gone counts as removed, so removing twice, or removing a name never
    // written, still gives true.
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

QCoro::Task<CredentialRead> KeychainCredentialStore::read(QString key) {
    const CredentialEntryNames names = credentialEntryNames(m_service, key, m_naming);
    const CredentialRead named = co_await readEntry(names.name);
    // Only NotFound goes on to the earlier name. Found and Unavailable are returned as they are,
    // and so is NotFound when there is no earlier name.
    if (named.status != CredentialRead::Status::NotFound || names.earlierName.isEmpty())
        co_return named;
    const CredentialRead old = co_await readEntry(names.earlierName);
    if (old.status != CredentialRead::Status::Found)
        co_return named;
    // Moved once: the old entry goes only when the new one holds the secret.
    if (co_await write(key, old.value))
        co_await removeEntry(names.earlierName);
    // The old secret is returned even when the move failed; the old entry then stays, and the next
    // read tries the move again.
    co_return old;
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString value) {
    auto job =
        makeJob<QKeychain::WritePasswordJob>(m_service, credentialEntryNames(m_service, key, m_naming).name);
    job->setTextData(value);
    co_return co_await run(job.get()) == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key) {
    const CredentialEntryNames names = credentialEntryNames(m_service, key, m_naming);
    const bool removedNamed = co_await removeEntry(names.name);
    if (names.earlierName.isEmpty())
        co_return removedNamed;
    // A move cut short leaves the old entry, which the next start would take up again.
    const bool removedOld = co_await removeEntry(names.earlierName);
    // True only when both entries are gone or were never there.
    co_return removedNamed &&removedOld;
}

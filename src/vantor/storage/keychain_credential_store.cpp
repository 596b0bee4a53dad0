#include "vantor/storage/keychain_credential_store.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

struct JobDeleter {
    void operator()(QKeychain::Job *job) const { job->deleteLater(); }
};

template <typename JobType> using JobPointer = std::unique_ptr<JobType, JobDeleter>;

template <typename JobType> JobPointer<JobType> makeJob(const QString &service, const QString &key) {
    JobPointer<JobType> job(new JobType(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it; a job may finish inside start() already.
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job) {
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service)) {}

QString KeychainCredentialStore::entryName(const QString &key) const {
    return m_service + u'/' + key;
}

QCoro::Task<CredentialRead> KeychainCredentialStore::readEntry(QString name) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, name);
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
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

QCoro::Task<CredentialRead> KeychainCredentialStore::read(QString key) {
    const CredentialRead named = co_await readEntry(entryName(key));
    if (named.status != CredentialRead::Status::NotFound)
        co_return named;
    const CredentialRead old = co_await readEntry(key);
    if (old.status != CredentialRead::Status::Found)
        co_return named;
    // Moved once: the old entry goes only when the new one holds the secret.
    if (co_await write(key, old.value))
        co_await removeEntry(key);
    co_return old;
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, entryName(key));
    job->setTextData(value);
    co_return co_await run(job.get()) == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key) {
    // A move cut short leaves the old entry, which the next start would take up again.
    const bool removedNamed = co_await removeEntry(entryName(key));
    const bool removedOld = co_await removeEntry(key);
    co_return removedNamed &&removedOld;
}

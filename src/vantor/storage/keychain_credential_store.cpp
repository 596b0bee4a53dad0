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

QCoro::Task<CredentialRead> KeychainCredentialStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    switch (co_await run(job.get())) {
    case QKeychain::NoError:
        co_return CredentialRead{CredentialRead::Status::Found, job->textData()};
    case QKeychain::EntryNotFound:
        co_return CredentialRead{CredentialRead::Status::NotFound, {}};
    default:
        co_return CredentialRead{CredentialRead::Status::Unavailable, {}};
    }
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_return co_await run(job.get()) == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    const QKeychain::Error error = co_await run(job.get());
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

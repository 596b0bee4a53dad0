#pragma once

#include "vantor/change_notifier.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Shares one request per key: callers that come while it runs, or after it succeeded, get its
// result without starting it again. A result the caller's predicate rejects (a failed call) is
// handed to those waiting for it but not kept, so the next call asks again.
template <typename T> class FutureRequestManager {
public:
    using Request = std::function<QCoro::Task<T>()>;
    using Keep = std::function<bool(const T &)>;

    static QString defaultKey() { return QStringLiteral("__DEFAULT_KEY__"); }

    explicit FutureRequestManager(Keep keep, std::size_t cacheLimit = 10)
        : m_cache(std::make_shared<Cache>(Cache{std::move(keep), cacheLimit, {}})) {}

    QCoro::Task<T> performRequest(Request request) {
        return performRequest(defaultKey(), std::move(request));
    }

    QCoro::Task<T> performRequest(QString key, Request request) {
        const std::shared_ptr<Entry> entry = entryFor(key, std::move(request));
        if (!entry->result && !entry->failure)
            co_await qCoro(&entry->done, &ChangeNotifier::changed);
        if (entry->failure)
            std::rethrow_exception(entry->failure);
        // A copy: QCoro moves from an lvalue handed to co_return, which would empty the cache.
        co_return T(*entry->result);
    }

    // The cached keys, first inserted first.
    QStringList keys() const {
        QStringList keys;
        for (const auto &[key, entry] : m_cache->entries)
            keys.append(key);
        return keys;
    }

private:
    struct Entry {
        std::optional<T> result;
        // The request threw: its waiters get the same, and the next call asks again.
        std::exception_ptr failure;
        ChangeNotifier done;
    };
    struct Cache {
        Keep keep;
        std::size_t limit;
        std::vector<std::pair<QString, std::shared_ptr<Entry>>> entries;
    };

    std::shared_ptr<Entry> entryFor(const QString &key, Request request) {
        auto &entries = m_cache->entries;
        for (const auto &[cachedKey, entry] : entries)
            if (cachedKey == key)
                return entry;
        if (entries.size() >= m_cache->limit)
            entries.erase(entries.begin());
        auto entry = std::make_shared<Entry>();
        entries.emplace_back(key, entry);
        run(m_cache, entry, std::move(request));
        return entry;
    }

    // Runs detached; holds the cache so that it may outlive the manager.
    static QCoro::Task<> run(std::shared_ptr<Cache> cache, std::shared_ptr<Entry> entry, Request request) {
        try {
            entry->result = co_await request();
        } catch (...) {
            entry->failure = std::current_exception();
        }
        if (entry->failure || !cache->keep(*entry->result))
            std::erase_if(cache->entries, [&](const auto &cached) { return cached.second == entry; });
        emit entry->done.changed();
    }

    std::shared_ptr<Cache> m_cache;
};

#pragma once

#include "context/GlobalData.h"
#include "context/LockOrder.h"
#include "context/UserConfig.h"

#include <QString>

#include <memory>
#include <mutex>

/// The account whose files were opened last: its folder, and copies of the paths record and of the current user taken
/// on the host's thread when it was opened. This is the one record of an account's life that the library's threads
/// read: the pool opens its connections at these paths, and a worker's request runs bound to the account it was made
/// for, which is the one open, or last open, when it was made.
///
/// Opening another folder than the last begins a new account period. The change waits for the statements and batches
/// that run, and keeps new ones waiting, so that a request holding a connection use sees one period from its check to
/// its end.
class OpenAccount
{
public:
    struct Record
    {
        quint64 period = 0; ///< Zero until the first account of the process opens.
        QString folder;     ///< Absolute and clean; empty until then.
        bool hasConfig = false;
        UserConfig config; ///< As the registered record was when the folder was opened.
        bool hasUser = false;
        CurrentUserInfo user;

        /// The path of a pooled connection's kind; empty when the account was opened without a paths record.
        QString pathOf(int kind) const;
    };

    /// Taken whole.
    static std::shared_ptr<const Record> current();
    /// The record of the request that this thread carries out, or else the current one.
    static std::shared_ptr<const Record> ofThisThread();

    /// Whether the registered paths record, if any, names the files of this account folder. The openers refuse
    /// another: its copies would take the pooled writes, and the account's settings and identity, to another account's
    /// files. Logs such a refusal at ERROR, with both folders. On the host's thread.
    static bool isNamedByThePathsRecord(const QString& folder);
    /// Told by each opener of an account's file before it opens the file, on the host's thread and while that thread
    /// runs no statement. Takes new copies of the paths record and the current user; another folder than the last
    /// begins a new period, of which the listener is told.
    static void opened(const QString& folder);

    /// Runs the call with the current record, while no account period can begin: whoever takes the record so and joins
    /// the workers' queues meanwhile misses no period's mark.
    template <typename Call>
    static void withCurrent(Call call)
    {
        const std::lock_guard<RankedMutex> lock(periodMutex());
        call(current());
    }

    class Binding;

private:
    /// Held while a period is marked in the workers' queues and the record replaced.
    static RankedMutex& periodMutex();
    /// Posts into every worker's queue that the period of the record begins. Defined with the workers.
    static void markPeriod(const std::shared_ptr<const Record>& account);
};

/// Binds this thread to an account while it lives: its pooled connections open at that account's paths, the read
/// getters answer only that account's files, and the context's account getters answer its copies. A record of an
/// earlier period binds to that account's files, which the pool opens again; their main connections are closed.
class OpenAccount::Binding
{
public:
    explicit Binding(std::shared_ptr<const Record> record);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

private:
    friend class OpenAccount;
    struct Copies;

    std::shared_ptr<const Record> m_record;
    const Binding* const m_outer;
    std::unique_ptr<Copies> m_copies; ///< Of its own, which the thread may change.
};

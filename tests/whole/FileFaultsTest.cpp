// What happens to messages when the disk or another process gets in the way.
#include "db/Connections.h"
#include "db/DB.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// While it lives no file grows beyond the size, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{static_cast<rlim_t>(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

/// Another process that holds a file's write lock while it lives; an exclusive one keeps readers out too.
class WriteLock
{
public:
    explicit WriteLock(const QString& path, const QByteArray& mode = "IMMEDIATE")
    {
        m_holder.start("sqlite3", {"-batch", path});
        m_holder.write("BEGIN " + mode + "; SELECT 'locked';\n");
        m_isHeld = m_holder.waitForReadyRead() && m_holder.readLine().trimmed() == "locked";
    }
    ~WriteLock()
    {
        m_holder.closeWriteChannel();
        m_holder.waitForFinished();
    }

    bool isHeld() const { return m_isHeld; }

private:
    QProcess m_holder;
    bool m_isHeld = false;
};

} // namespace

class FileFaults : public AccountFixture
{
protected:
    void save(const QList<DBMessageSave>& messages)
    {
        worker->batchSaveMessage(messages);
        awaitWorker(worker);
    }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
};

TEST_F(FileFaults, FullDiskIsLoggedSparesEarlierMessagesAndIsRecoveredFrom)
{
    save(numberedMessages("old", 0, 50));

    // The first batch fails at its commit; the second outgrows SQLite's cache and fails half way.
    const QString large(10'000, 'x');
    const QList<DBMessageSave> batches[] = {numberedMessages("new", 0, 20, large),
                                            numberedMessages("newer", 0, 300, large)};
    for (const QList<DBMessageSave>& batch : batches) {
        const FileSizeLimit fullDisk(QFileInfo(accountFile("localDataNew.db")).size() + 200'000);
        save(batch);
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    }
    EXPECT_THAT(messageSql("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_THAT(messageSql("SELECT name FROM sqlite_master WHERE name LIKE 'msgrecord_new%'"), IsEmpty());

    for (const QList<DBMessageSave>& batch : batches)
        save(batch);
    EXPECT_THAT(takeErrors(), IsEmpty());
    for (const auto& [chat, count] : {std::pair{"old", "50"}, {"new", "20"}, {"newer", "300"}})
        EXPECT_THAT(messageSql(QString("SELECT count(*) FROM msgrecord_") + chat), ElementsAre(count));
}

TEST_F(FileFaults, AnAgentBatchOnAFullDiskLeavesNoTableBehindAndIsStoredLater)
{
    const QList<DBMessageSave> batch = numberedMessages("customer", 0, 20, QString(10'000, 'x'));
    {
        const FileSizeLimit fullDisk(QFileInfo(accountFile("agentDataNew.db")).size() + 50'000);
        DBAgentMessage::saveMessage("me", batch);
    }
    EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    EXPECT_THAT(agentSql("SELECT name FROM sqlite_master WHERE name LIKE 'agentMessage_customer%'"), IsEmpty());

    DBAgentMessage::saveMessage("me", batch);
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(agentSql("SELECT count(*) FROM agentMessage_customer"), ElementsAre("20"));
}

TEST_F(FileFaults, DamagedFilesFailTheProbesAndAreNotOverwritten)
{
    save(numberedMessages("chat", 0, 500));
    DB::closeAllDB();

    QMap<QString, QByteArray> sound;
    for (const char* name : {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"})
        sound.insert(accountFile(name), readFile(accountFile(name)));

    using Damage = QByteArray (*)(const QByteArray&);
    const Damage garbage = [](const QByteArray&) { return QByteArray("no database ").repeated(1000); };
    const Damage cutShort = [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); };
    for (const Damage damage : {garbage, cutShort}) {
        for (const QString& path : sound.keys())
            writeFile(path, damage(sound[path]));

        openAccount("me");
        save(numberedMessages("chat", 500, 2));
        EXPECT_FALSE(DB::checkDBWritable());
        EXPECT_FALSE(DBMsgRecord::checkMessageDB());
        EXPECT_EQ(DBMessage::getMessageByMessageId("chat", "1").id, "");
        DB::closeAllDB();

        for (const QString& path : sound.keys())
            EXPECT_TRUE(readFile(path) == damage(sound[path])) << path;
    }
}

TEST_F(FileFaults, WriteWaitsForAnotherProcessAndLands)
{
    {
        const WriteLock other(accountFile("localDataNew.db"), "EXCLUSIVE");
        ASSERT_TRUE(other.isHeld());
        worker->batchSaveMessage(numberedMessages("chat", 0, 3));
        QThread::sleep(6); // Longer than Qt's driver waits unless it is told otherwise.
    }
    awaitWorker(worker);
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("3"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(FileFaults, ABatchThatCannotBeginStoresNothingAndSaysWhyOnce)
{
    setBusyTimeout(100);
    DB::closeAllDB(); // Connections take the busy timeout when they open.
    openAccount("me");
    takeErrors();

    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    QList<FriendData> friends;
    while (friends.size() < 5) {
        friends.append(FriendData());
        friends.last().jid = "friend" + QString::number(friends.size());
    }
    const struct
    {
        const char* file;
        std::function<void()> save;
        const char* count;
        const char* origin;
    } batches[] = {
        {"localDataNew.db", [&] { save(numberedMessages("chat", 0, 5)); },
         "SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord_chat'", "[DBMessage.cpp:"},
        {"basicInfo.db",
         [&] {
             contacts->batchSaveFriendInfoList(friends);
             awaitWorker(contacts);
         },
         "SELECT count(*) FROM localfriendNew", "[DBLocalFriend.cpp:"},
        {"agentDataNew.db", [] { DBAgentMessage::saveMessage("me", numberedMessages("customer", 0, 5)); },
         "SELECT count(*) FROM sqlite_master WHERE name = 'agentMessage_customer'", "[DBAgentMessage.cpp:"},
    };
    for (const auto& batch : batches) {
        {
            const WriteLock other(accountFile(batch.file));
            ASSERT_TRUE(other.isHeld());
            batch.save();
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(batch.origin), Holds("database is locked"))))
                << batch.file;
        }
        EXPECT_THAT(queryFile(accountFile(batch.file), batch.count), ElementsAre("0")) << batch.file;

        batch.save();
        EXPECT_THAT(takeErrors(), IsEmpty()) << batch.file;
    }
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("5"));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"), ElementsAre("5"));
    EXPECT_THAT(agentSql("SELECT count(*) FROM agentMessage_customer"), ElementsAre("5"));
}

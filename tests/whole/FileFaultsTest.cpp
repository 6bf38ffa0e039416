// What happens to messages when the disk or another process gets in the way.
#include "context/CommonFun.h"
#include "db/AgentDBManager.h"
#include "db/Connections.h"
#include "db/DB.h"
#include "db/contacts/DBLatestFriend.h"
#include "db/contacts/DBLocalFriend.h"
#include "db/customer_service/DBAgentLatestFriend.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/customer_service/DBAgentUncloseSession.h"
#include "db/customer_service/DBCustomerService.h"
#include "db/message/DBMessage.h"
#include "db/message/DBMsgRecord.h"
#include "db/rooms/DBApplication.h"
#include "db/rooms/DBMuc.h"
#include "db/sessions/DBDuuMsg.h"
#include "db/sessions/DBSession.h"
#include "db/sessions/DBSessionGroup.h"
#include "db/sessions/DBSessionSetting.h"
#include "db/sessions/DBUnreadSession.h"
#include "db/sql/Sql.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "support/AccountFixture.h"
#include "support/OtherProcesses.h"
#include "whole/Messages.h"

#include <QFileInfo>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <sys/resource.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// While it lives no file grows beyond the size, as on a full disk.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so it also reaches what the worker's thread writes.
    // It counts the size of a file, not the bytes added, so callers add the room they want to
    // grant to the file's present size.
    explicit FileSizeLimit(qint64 bytes)
    {
        // By default this signal ends the process. Ignored, it lets the write fail with EFBIG
        // instead, whose text "File too large" a test below looks for. It stays ignored after the
        // object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Lowers the soft limit alone. A process without privileges cannot raise a hard limit
        // again, so the destructor could not restore one that had been lowered here.
        const rlimit limit{static_cast<rlim_t>(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

} // namespace

// Tests write through the worker or straight through a store on their own thread, take the ERROR
// lines that this produced, and then read the file to see what was stored. Since takeErrors()
// hands over the lines gathered so far, a forgotten call lets them turn up in a later expectation.
class FileFaults : public AccountFixture
{
protected:
    // Returns once the worker has carried out the batch, so that the file and the log can be
    // checked right after. Not for use while the test itself holds a lock that the batch is meant
    // to outwait: the wait would last until the batch gives up.
    void save(const QList<DBMessageSave>& messages)
    {
        worker->batchSaveMessage(messages);
        awaitWorker(worker);
    }

    /// Opens the account again with a short busy timeout, which connections take when they open.
    void waitBrieflyForLocks()
    {
        // Set before the account is closed and opened again, since connections that are already
        // open keep their old timeout. The 100 ms let a write behind a lock fail quickly instead
        // of holding up the test.
        setBusyTimeout(100);
        DB::closeAllDB();
        openAccount("me");
        takeErrors();
    }

    /// Signs in as a new account whose folder is a small file system of that size, and opens it. False where no such
    /// file system can be mounted.
    bool openOnASmallDisk(const QByteArray& size)
    {
        // The order matters: the sign-in makes accountFile() name the newcomer's folder, the file
        // system is mounted there, and the account is opened last, so that its files are created
        // on the small disk and not beneath it.
        DB::closeAllDB();
        signIn("newcomer");
        disk.emplace(accountFile(""), size);
        if (!disk->isInForce())
            return false;
        openAccount("newcomer");
        return true;
    }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    // Empty unless a test calls openOnASmallDisk(). The tests that go on to use it close the
    // databases at their end, so that no file on it is still open when this member is destroyed.
    std::optional<SmallFileSystem> disk;
};

// Covers both ways in which a batch can run out of room, then stores the same batches again once
// the room is back. The chat "old" shows that rows committed earlier survive the failures.
TEST_F(FileFaults, FullDiskIsLoggedSparesEarlierMessagesAndIsRecoveredFrom)
{
    save(numberedMessages("old", 0, 50));

    // The first batch fails at its commit; the second outgrows the changes that a connection keeps in memory (64 MiB),
    // so that SQLite writes them early, and fails half way.
    const QString large(10'000, 'x');
    // The content of the first batch alone comes to 20 times 10,000 characters, which uses up the
    // 200,000 bytes of growth allowed below before the rows' other columns and the indexes are
    // counted.
    const QList<DBMessageSave> batches[] = {numberedMessages("new", 0, 20, large),
                                            numberedMessages("newer", 0, 400, QString(100'000, 'x'))};
    // The file fails for the same cause all along: the second batch is not told, but counted.
    for (const int lines : {1, 0}) {
        // The expected number of lines also picks the batch: 1 gives batches[0], which is told,
        // and 0 gives batches[1], which is not.
        const QList<DBMessageSave>& batch = batches[1 - lines];
        // Measured anew for each batch and lifted at the end of the loop's body, so that both
        // batches start with the same room whatever the file's size is by then.
        const FileSizeLimit fullDisk(QFileInfo(accountFile("localDataNew.db")).size() + 200'000);
        save(batch);
        EXPECT_THAT(takeErrors(), SizeIs(lines));
    }
    // The failed batches must leave neither damage nor a table. The pattern matches the tables and
    // indexes of both chats, "new" and "newer", which were to be created within the batches.
    EXPECT_THAT(messageSql("PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_THAT(messageSql("SELECT name FROM sqlite_master WHERE name LIKE 'msgrecord_new%'"), IsEmpty());

    for (const QList<DBMessageSave>& batch : batches)
        save(batch);
    // The one batch that was counted instead of told is reported when the file takes writes again.
    // The line repeats the cause, so that the log still explains the gap.
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(Holds("localDataNew.db failed 1 more times"), Holds("File too large"))));
    for (const auto& [chat, count] : {std::pair{"old", "50"}, {"new", "20"}, {"newer", "400"}})
        EXPECT_THAT(messageSql(QString("SELECT count(*) FROM msgrecord_") + chat), ElementsAre(count));
}

// The store is called on the test's own thread, so there is no worker to wait for. The batch needs
// at least 200,000 characters of content where the file may grow by 50,000 bytes.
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
    // A single failure, already told, leaves nothing counted, so the recovery is silent here,
    // unlike in the test above.
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_THAT(agentSql("SELECT count(*) FROM agentMessage_customer"), ElementsAre("20"));
}

// A damaged file may still be of use to somebody who tries to rescue it, so opening the account,
// saving and probing must all fail without changing a byte of it.
TEST_F(FileFaults, DamagedFilesFailTheProbesAndAreNotOverwritten)
{
    save(numberedMessages("chat", 0, 500));
    // Closed before the files are read, so that the copies are complete and no connection keeps a
    // file open while it is replaced.
    DB::closeAllDB();

    QMap<QString, QByteArray> sound;
    for (const char* name : {"basicInfo.db", "localDataNew.db", "sessionManager.db", "duuInfo.db", "agentDataNew.db"})
        sound.insert(accountFile(name), readFile(accountFile(name)));

    using Damage = QByteArray (*)(const QByteArray&);
    // 12,000 bytes without SQLite's header, so that the file is not taken for a database at all.
    const Damage garbage = [](const QByteArray&) { return QByteArray("no database ").repeated(1000); };
    // Keeps the header and the first half of the file, so that it looks like a database until a
    // missing page is needed.
    const Damage cutShort = [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); };
    for (const Damage damage : {garbage, cutShort}) {
        // Damages the sound copy, not what the round before left, so that the second kind of
        // damage is tested by itself.
        for (const QString& path : sound.keys())
            writeFile(path, damage(sound[path]));

        openAccount("me");
        save(numberedMessages("chat", 500, 2));
        EXPECT_FALSE(DB::checkDBWritable());
        EXPECT_FALSE(DBMsgRecord::checkMessageDB());
        EXPECT_EQ(DBMessage::getMessageByMessageId("chat", "1").id, "");
        DB::closeAllDB();

        // The damage depends on nothing but its input, so applying it again gives the very bytes
        // written above. Comparing inside EXPECT_TRUE keeps whole files out of the message of a
        // failure.
        for (const QString& path : sound.keys())
            EXPECT_TRUE(readFile(path) == damage(sound[path])) << path;
    }
}

TEST_F(FileFaults, WriteWaitsForAnotherProcessAndLands)
{
    {
        // The lock lasts until the end of this block. The batch is queued without waiting for it,
        // because awaiting the worker in here would wait for a write that cannot go on before the
        // lock is released.
        const WriteLock other(accountFile("localDataNew.db"), "EXCLUSIVE");
        ASSERT_TRUE(other.isHeld());
        worker->batchSaveMessage(numberedMessages("chat", 0, 3));
        QThread::sleep(6); // Longer than Qt's driver waits unless it is told otherwise.
    }
    awaitWorker(worker);
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("3"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

// For three stores, a write lock held by another process stops the batch before its first change.
// The same batch must then pass once the lock is gone, which shows that the failure left no state
// behind that blocks the store.
TEST_F(FileFaults, ABatchThatCannotBeginStoresNothingAndSaysWhyOnce)
{
    waitBrieflyForLocks();

    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    QList<FriendData> friends;
    // The size is read after the append, so the names run from friend1 to friend5. Distinct names
    // matter, since five stored rows are expected at the end.
    while (friends.size() < 5) {
        friends.append(FriendData());
        friends.last().jid = "friend" + QString::number(friends.size());
    }
    const struct
    {
        const char* file;
        std::function<void()> save;
        // For the two message stores this counts the chat's table, not its rows: the table does
        // not exist before the batch, and a query for rows would fail where 0 is expected.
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
            // Exactly one line, with both the store that gave up and SQLite's cause. A line for
            // each of the five rows would fail here.
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(batch.origin), Holds("database is locked"))))
                << batch.file;
        }
        // Read after the block has released the lock, so that the query itself does not run into
        // it.
        EXPECT_THAT(queryFile(accountFile(batch.file), batch.count), ElementsAre("0")) << batch.file;

        batch.save();
        EXPECT_THAT(takeErrors(), IsEmpty()) << batch.file;
    }
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("5"));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"), ElementsAre("5"));
    EXPECT_THAT(agentSql("SELECT count(*) FROM agentMessage_customer"), ElementsAre("5"));
}

namespace {

/// Five rows of each kind of batch whose failed rows no store looks at, with the file and the store's source.
struct SilentBatch
{
    const char* file;
    // The start of the store's log line, a bracket and the name of its source file, by which a
    // test tells which store reported the failure.
    const char* origin;
    std::function<void()> save;
    // Yields "0" before the batch is stored. Afterwards it yields "5" where it counts rows, and
    // "1" where it counts the table of a single chat.
    const char* count;
};

// The closures copy the lists, since they run after this function has returned. They can run
// repeatedly with the same data, which the tests use to repeat a failed batch.
std::vector<SilentBatch> silentBatches()
{
    QStringList ids;
    QList<FriendData> contacts;
    QList<MucMemberData> members;
    QList<DBFriendData> openSessions;
    QMap<QString, QString> tasks;
    QList<SessionData> sessions;
    QList<DuuMsgData> duus;
    // One id serves as the key in all the lists, and the five ids differ, so that no row replaces
    // another and each count reaches 5.
    for (int number = 1; number <= 5; ++number) {
        const QString id = "id" + QString::number(number);
        ids.append(id);
        contacts.append(FriendData());
        contacts.last().jid = id;
        members.append(MucMemberData(id));
        openSessions.append(DBFriendData());
        openSessions.last().jid = id;
        tasks.insert(id, "menu");
        sessions.append(SessionData());
        sessions.last().sessionId = id;
        duus.append(DuuMsgData());
        duus.last().sessionId = id;
    }
    return {
        {"basicInfo.db", "[DBLocalFriend.cpp:", [=] { DBLocalFriend::batchSaveFriendInfoList(contacts); },
         "SELECT count(*) FROM localfriendNew"},
        {"basicInfo.db", "[DBMucMembers.cpp:", [=] { DBMuc::saveMucMember("room", members); },
         "SELECT count(*) FROM mucmembers"},
        {"basicInfo.db", "[DBLatestFriendSessions.cpp:", [=] { DBLatestFriend::batchSaveUnCloseSession(openSessions); },
         "SELECT count(*) FROM unclosesession"},
        {"basicInfo.db", "[DBApplication.cpp:", [=] { DBApplication::saveApplicationTaskList(tasks); },
         "SELECT count(*) FROM applicationtasklistnew"},
        {"sessionManager.db", "[DBSession.cpp:", [=] { DBSession::batchSaveSession(sessions, false); },
         "SELECT count(*) FROM message_session"},
        {"sessionManager.db", "[DBSessionGroup.cpp:", [=] { DBSessionGroup::addSessionsToGroup("group", ids); },
         "SELECT count(*) FROM sessionsinsidegroup"},
        {"sessionManager.db", "[DBUnreadSession.cpp:", [=] { DBUnreadSession::saveUnreadSessionList(ids); },
         "SELECT count(*) FROM message_unread_session"},
        {"duuInfo.db", "[DBDuuMsg.cpp:", [=] { DBDuuMsg::batchSaveDuuMsg(duus); }, "SELECT count(*) FROM duumsginfo"},
    };
}

} // namespace

// SQLite needs to create a journal beside the database, so a folder without write permission fails
// the batches although the files were opened before. How many lines appear depends on the file and
// not on the number of batches.
TEST_F(FileFaults, EveryBatchInAFolderThatCannotBeWrittenIsToldOnceForItsFile)
{
    // Into new chats, whose tables cannot be made, first; then each kind of batch whose failed rows no store looks at.
    std::vector<SilentBatch> batches{
        {"localDataNew.db", "[DBMessage.cpp:", [] { DBMessage::saveMessage(numberedMessages("chat", 0, 5)); },
         "SELECT count(*) FROM sqlite_master WHERE name LIKE 'msgrecord_chat%' AND type = 'table'"},
        {"agentDataNew.db",
         "[DBAgentMessage.cpp:", [] { DBAgentMessage::saveMessage("me", numberedMessages("customer", 0, 5)); },
         "SELECT count(*) FROM sqlite_master WHERE name LIKE 'agentMessage_customer%' AND type = 'table'"},
    };
    for (const SilentBatch& batch : silentBatches())
        batches.push_back(batch);
    // How many batches of each file have run so far. A missing entry starts at 0, so the first
    // batch of a file is the one expected to tell its cause.
    std::map<QString, int> batchesOfFile;
    {
        // All the account's files lie in the folder of basicInfo.db. The block ends the
        // restriction before the batches are repeated below.
        const ReadOnlyFolder readOnly(QFileInfo(accountFile("basicInfo.db")).path());
        if (!readOnly.isInForce())
            GTEST_SKIP() << "this file system lets the test's user write into any folder";
        for (const SilentBatch& batch : batches) {
            batch.save();
            // The first batch of a file tells why, with the system's cause beside SQLite's; the file's later batches
            // fail for the same cause, and are counted.
            if (batchesOfFile[batch.file]++ == 0)
                EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(batch.origin), Holds("unable to open database file"),
                                                            Holds("，系统错误:"))))
                    << batch.origin;
            else
                EXPECT_THAT(takeErrors(), IsEmpty()) << batch.origin;
        }
    }
    for (const SilentBatch& batch : batches) {
        EXPECT_THAT(queryFile(accountFile(batch.file), batch.count), ElementsAre("0")) << batch.origin;
        batch.save();
        // The two message stores count tables, and their five messages go into one chat, hence 1.
        // The other stores count their five rows.
        EXPECT_THAT(queryFile(accountFile(batch.file), batch.count),
                    ElementsAre(QString(batch.origin).contains("Message.cpp") ? "1" : "5"))
            << batch.origin;
    }
    // Once a file takes writes again, one line says how many of its batches were not told.
    EXPECT_THAT(takeErrors(), testing::UnorderedElementsAre(Holds("basicInfo.db failed 3 more times"),
                                                            Holds("sessionManager.db failed 2 more times")));
}

// Here nothing is counted instead of told, in contrast to the folder that cannot be written: the
// four batches of basicInfo.db give four lines, because each is refused for want of a connection.
TEST_F(FileFaults, EveryBatchOnAClosedFileIsRefusedAndToldOnce)
{
    const std::vector<SilentBatch> batches = silentBatches();
    DB::closeAllDB();
    CommonFun::releaseDBConnectPool();
    for (const SilentBatch& batch : batches) {
        batch.save();
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(batch.origin), Holds("database not open")))) << batch.origin;
    }
    // The batches above save sessions with false. This call takes the other value of the flag,
    // which must be refused with one line as well.
    DBSession::batchSaveSession({SessionData()}, /*bSaveRightNow*/ true);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds("[DBSession.cpp:"), Holds("database not open"))));
}

// Each write deletes from two tables. Behind a lock it must leave both rows, and without the lock
// remove both; a sum of 1 would show that it had stopped half way.
TEST_F(FileFaults, AWriteOfSeveralStatementsBehindALockChangesNothingAndSaysWhyOnce)
{
    waitBrieflyForLocks();

    const struct
    {
        const char* file;
        QStringList rows;
        const char* origin;
        std::function<bool()> write;
        // Adds up the rows of both tables in one number: 2 before the write and 0 after it.
        const char* count;
    } writes[] = {
        {"sessionManager.db",
         {"INSERT INTO sessiongroups (sessionGroupId) VALUES ('g')",
          "INSERT INTO sessionsinsidegroup (sessionJid, sessionGroupId) VALUES ('s', 'g')"},
         "[DBSessionGroup.cpp:",
         [] { return DBSessionGroup::deleteSessionGroupById("g"); },
         "SELECT (SELECT count(*) FROM sessiongroups) + (SELECT count(*) FROM sessionsinsidegroup)"},
        {"basicInfo.db",
         {"INSERT INTO unclosesession (Jid) VALUES ('a')", "INSERT INTO unclosesessionorder (UserID) VALUES ('me')"},
         "[DBLatestFriendSessions.cpp:",
         [] { return DBLatestFriend::deleteLocalAllSession(); },
         "SELECT (SELECT count(*) FROM unclosesession) + (SELECT count(*) FROM unclosesessionorder)"},
        {"basicInfo.db",
         {"INSERT INTO cs_channel (channelId) VALUES ('c')", "INSERT INTO cs_workgroup (channelId) VALUES ('c')"},
         "[DBCustomerService.cpp:",
         [] { return DBChannel::deleteChannel("c"), true; },
         "SELECT (SELECT count(*) FROM cs_channel) + (SELECT count(*) FROM cs_workgroup)"},
    };
    for (const auto& write : writes) {
        // Puts one row into each of the two tables, so that both statements of the write have
        // something to delete.
        prepareFile(accountFile(write.file), write.rows);
        {
            const WriteLock other(accountFile(write.file));
            ASSERT_TRUE(other.isHeld());
            write.write();
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(write.origin), Holds("database is locked"))))
                << write.origin;
        }
        EXPECT_THAT(queryFile(accountFile(write.file), write.count), ElementsAre("2")) << write.origin;

        EXPECT_TRUE(write.write()) << write.origin;
        EXPECT_THAT(queryFile(accountFile(write.file), write.count), ElementsAre("0")) << write.origin;
    }
    EXPECT_THAT(takeErrors(), IsEmpty());
}

// These writes first look whether a row is there and then decide what to do. Behind a lock the old
// row must stay as it was and the cause be told once, not once for the check and again for the
// write.
TEST_F(FileFaults, AWriteThatItsOwnCheckDecidesBehindALockChangesNothingAndSaysWhyOnce)
{
    waitBrieflyForLocks();

    const struct
    {
        const char* file;
        const char* row;
        const char* origin;
        std::function<void()> write;
        // Joins the columns of interest into one string, so that a row changed in part shows:
        // "old1" must become "new2", and "new1" would fail. It has to end with the table's name,
        // which the clean-up in the loop takes from it.
        const char* stored;
        const char* before;
        const char* after;
    } writes[] = {
        {"sessionManager.db", "INSERT INTO sessionsetting (sessionJid, isTop, isNotHint) VALUES ('s', 'T', 'F')",
         "[DBSession.cpp:",
         [] {
             DBSessionSetting::saveSettingData({"s", true, true});
         },
         "SELECT isTop || isNotHint FROM sessionsetting", "TF", "TT"},
        {"sessionManager.db", "INSERT INTO sessionsetting (sessionJid, isTop, isNotHint) VALUES ('s', 'T', 'F')",
         "[DBSession.cpp:",
         [] {
             DBSessionSetting::updateSettingData({"s", false, true});
         },
         "SELECT isTop || isNotHint FROM sessionsetting", "TF", "FT"},
        {"basicInfo.db", "INSERT INTO cs_agent_session (sessionId, agentSessionId) VALUES ('s', 'old')",
         "[DBCustomerService.cpp:", [] { DBAgentSession::saveAgentSessionId("s", "new"); },
         "SELECT agentSessionId FROM cs_agent_session", "old", "new"},
        {"basicInfo.db", "INSERT INTO cs_quikrply (quikrplyId, quikrplyCont) VALUES ('q', 'old')",
         "[DBCustomerService.cpp:",
         [] {
             DBChannel::saveQuickReply({"q", false, "", "new", ""});
         },
         "SELECT quikrplyCont FROM cs_quikrply", "old", "new"},
        {"agentDataNew.db", "INSERT INTO latestFriend (uid, content, startTime) VALUES ('u', 'old', '1')",
         "[DBAgentLatestFriend.cpp:",
         [] {
             DBAgentLatestFriend::saveLatestFriend({"u", "", "", "", "", "2", "", "new"});
         },
         "SELECT content || startTime FROM latestFriend", "old1", "new2"},
        {"agentDataNew.db", "INSERT INTO uncloseSession (sessionId, content, startTime) VALUES ('s', 'old', '1')",
         "[DBAgentUncloseSession.cpp:",
         [] {
             DBAgentUncloseSession::saveSession({"s", "", "", "", "2", "", "new"});
         },
         "SELECT content || startTime FROM uncloseSession", "old1", "new2"},
    };
    for (const auto& write : writes) {
        // The row exists before the write, so that the write has to change it. An insert beside it
        // would give two results where one is expected.
        prepareFile(accountFile(write.file), {write.row});
        {
            const WriteLock other(accountFile(write.file));
            ASSERT_TRUE(other.isHeld());
            write.write();
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(Holds(write.origin), Holds("database is locked"))))
                << write.stored;
        }
        EXPECT_THAT(queryFile(accountFile(write.file), write.stored), ElementsAre(write.before)) << write.stored;

        write.write();
        EXPECT_THAT(queryFile(accountFile(write.file), write.stored), ElementsAre(write.after)) << write.stored;
        EXPECT_THAT(takeErrors(), IsEmpty()) << write.stored;
        // The last word of the query is the table, as "latestFriend" in "SELECT content ||
        // startTime FROM latestFriend". Emptying it matters because the first two cases use the
        // same table and each expects to find just its own row.
        prepareFile(accountFile(write.file), {QString("DELETE FROM ") + QString(write.stored).section(' ', -1)});
    }
}

// A table missing after a failed sign-in must not stay missing until the account is opened again:
// the stores are used right after the disk has grown, over the connections opened while it was
// full.
TEST_F(FileFaults, ATableThatCouldNotBeMadeAtSignInIsToldOnceAndMadeBeforeTheNextWrite)
{
    // A disk that fills up while the account is set up, and then has room again.
    if (!openOnASmallDisk("8k"))
        GTEST_SKIP() << "only root mounts a small file system";
    // Taken before the disk grows, so that the lines of the failed sign-in are kept apart from
    // those about the recovery.
    const QStringList errors = takeErrors();
    ASSERT_TRUE(disk->grow("8m"));
    // One cause, one line for each of the five files at most: the first table of the file that could not be made.
    EXPECT_THAT(errors.filter("table=msgrecord，"), SizeIs(1)) << errors.join("\n").toStdString();
    // At least two files must have failed, or the disk had too much room for the test to show
    // anything. More than five lines would mean that a file told its cause twice.
    EXPECT_THAT(errors.filter("table="), SizeIs(AllOf(testing::Ge(2), testing::Le(5))));
    EXPECT_THAT(errors.filter("database or disk is full"), SizeIs(errors.size()));

    QList<SessionData> sessions;
    for (const char* id : {"s1", "s2"}) {
        sessions.append(SessionData());
        sessions.last().sessionId = id;
    }
    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    contacts->batchSaveFriendInfoList(numberedContacts("friend", 5, "nick"));
    awaitWorker(contacts);
    DBSession::batchSaveSession(sessions, false);
    save(numberedMessages("chat", 0, 3));
    // And how many more tables or rows of each file failed meanwhile, once it takes writes again.
    EXPECT_THAT(takeErrors(),
                testing::Each(Holds("more times for the cause told before, untold, and it takes writes")));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"), ElementsAre("5"));
    EXPECT_THAT(sessionSql("SELECT count(*) FROM message_session"), ElementsAre("2"));
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_chat"), ElementsAre("3"));
    EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE name = 'msgrecord'"), ElementsAre("1"));
    EXPECT_THAT(duuSql("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'duumsg%'"),
                ElementsAre("2"));
    // One row with its id and an empty stamp: the table's first row has been written too, not the
    // table alone.
    EXPECT_THAT(sessionSql("SELECT * FROM last_time"), ElementsAre("all_session|"));
    // Closes the files while the small file system that holds them is still mounted.
    DB::closeAllDB();
}

// Three large batches meet a disk without room: rows for a known chat, tables for new chats, and
// contacts. Had a batch gone on after its first failure, each further row or table could have
// added a line.
TEST_F(FileFaults, EveryBatchOnAFullDiskEndsAtItsFirstFailureAndIsToldOnce)
{
    if (!openOnASmallDisk("4m"))
        GTEST_SKIP() << "only root mounts a small file system";
    // Makes the table of "old" while there is room, so that the first batch below fails on its
    // rows and not on making a table.
    save(numberedMessages("old", 0, 5));
    takeErrors();

    // Whatever room is left goes to another file.
    QFile filler(accountFile("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // QFile buffers what it is given, so write() alone could report success for bytes that never
    // reach the disk. The flush makes the lack of room show and ends the loop.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    // 50 chats of ten messages each, so that the batch has to make 50 tables before it is
    // complete.
    QList<DBMessageSave> inNewChats;
    for (int chat = 0; chat < 50; ++chat)
        inNewChats += numberedMessages("chat" + QString::number(chat), 0, 10);
    BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
    const std::function<void()> batches[] = {
        [&] { save(numberedMessages("old", 5, 500)); },
        [&] { save(inNewChats); },
        [&] {
            contacts->batchSaveFriendInfoList(numberedContacts("friend", 200, "nick"));
            awaitWorker(contacts);
        },
    };
    // The second batch of messages meets the cause that the first told, and is counted.
    const int lines[] = {1, 0, 1};
    for (int batch = 0; batch < 3; ++batch) {
        batches[batch]();
        // With no line expected, Each() holds for the empty list, so the check of the cause
        // applies just to the two batches that tell it.
        EXPECT_THAT(takeErrors(), AllOf(SizeIs(lines[batch]), testing::Each(Holds("database or disk is full"))));
    }

    ASSERT_TRUE(filler.remove());
    // The same closures again, now with the filler's room free. The batch of "old" adds 500
    // messages to the five stored first, which gives the 505 below.
    for (const std::function<void()>& batch : batches)
        batch();
    // localDataNew.db failed twice and told once, so one failure is left to report. The single
    // failure of basicInfo.db was told at the time and leaves nothing to add.
    EXPECT_THAT(takeErrors(), ElementsAre(Holds("localDataNew.db failed 1 more times")));
    EXPECT_THAT(messageSql("SELECT count(*) FROM msgrecord_old"), ElementsAre("505"));
    EXPECT_THAT(messageSql("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'msgrecord_chat%'"),
                ElementsAre("50"));
    EXPECT_THAT(basicInfoSql("SELECT count(*) FROM localfriendNew"), ElementsAre("200"));
    DB::closeAllDB();
}

// Moves the point of failure step by step through the making of a chat's table and indexes, in
// both message stores. Wherever it falls, neither a table nor an index may remain, since a table
// left without some of its indexes would be taken for complete by the next batch.
TEST_F(FileFaults, AChatWhoseTableCannotBeMadeWhollyFailsItsBatchWithOneLineInEveryStore)
{
    const struct
    {
        const char* file;
        // SQLite keeps max_page_count for a connection and not in the file, so the limit has to be
        // set on the connection that the store itself uses on this thread.
        QSqlDatabase (*connection)();
        std::function<void(const QList<DBMessageSave>&)> save;
        const char* prefix;
    } stores[] = {
        {"localDataNew.db", &DBMsgRecord::getThreadDatabase, &DBMessage::saveMessage, "msgrecord_"},
        {"agentDataNew.db", &AgentDBManager::getThreadDatabase,
         [](const QList<DBMessageSave>& messages) { DBAgentMessage::saveMessage("me", messages); }, "agentMessage_"},
    };
    for (const auto& store : stores) {
        // A file that may grow by so many pages: none, the table alone, the table with some of its indexes, or the
        // first chats.
        for (int pages = 0; pages <= 8; ++pages) {
            // A prefix for each round, such as "chat3_" with the chats chat3_0 to chat3_4, so that
            // the tables which an earlier round stored are neither reused nor counted.
            const QString chat = "chat" + QString::number(pages) + "_";
            QList<DBMessageSave> messages;
            // The first numbers are ten apart, so the 50 messages of a round are numbered 0 to 49
            // without repeating one.
            for (int number = 0; number < 5; ++number)
                messages += numberedMessages(chat + QString::number(number), number * 10, 10);
            const QSqlDatabase db = store.connection();
            // The limit is relative to the present size, which grows with each round that is
            // stored: a file of 40 pages gets a limit of 43 when pages is 3.
            const int size = sql::scalar(db, "PRAGMA page_count").toInt();
            ASSERT_TRUE(sql::run(db, "PRAGMA max_page_count = " + QString::number(size + pages)));
            store.save(messages);
            // The cause is told anew in each round, because the batch stored at the end of the
            // round before has ended that run of failures.
            EXPECT_THAT(takeErrors(), ElementsAre(Holds("database or disk is full"))) << store.file << ' ' << pages;
            const QString made =
                "SELECT count(*) FROM sqlite_master WHERE name LIKE '" + QString(store.prefix) + chat + "%'";
            EXPECT_THAT(queryFile(accountFile(store.file), made), ElementsAre("0")) << store.file << ' ' << pages;

            // Once the file has room, the batch is stored whole, with every table's indexes.
            ASSERT_TRUE(sql::run(db, "PRAGMA max_page_count = 1000000"));
            store.save(messages);
            EXPECT_THAT(takeErrors(), IsEmpty()) << store.file << ' ' << pages;
            // Four entries for each of the five chats, the table and the indexes named after it,
            // make 20. A smaller number would mean that a table was made without all its indexes.
            EXPECT_THAT(queryFile(accountFile(store.file), made), ElementsAre("20")) << store.file << ' ' << pages;
        }
    }
}

/*
 * Checks that a batch of messages is stored whole or not at all, first when the saving process
 * dies in the middle of a commit, then while three threads read beside two senders. Both tests
 * choose batch sizes and names so that a partial batch would show in a plain count.
 */
#include "MessageFixture.h"

#include <QFile>
#include <QProcess>

#include <atomic>
#include <csignal>
#include <thread>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using KilledWhileSaving = ClosedAccountFixture;

TEST_F(KilledWhileSaving, TheFileIsSoundAndEachBatchWholeOrAbsent)
{
    constexpr int kBatchSize = 200;
    QProcess saver;
    saver.start(SAVE_UNTIL_KILLED, {QString::number(kBatchSize), "2000000"});
    ASSERT_TRUE(saver.waitForFinished(-1));
    ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(saver.exitCode(), SIGKILL);
    // The journal left behind shows that the kill fell inside a transaction, which the next
    // opening has to roll back.
    ASSERT_TRUE(QFile::exists(accountFile("localDataNew.db-journal")));

    openAccount("me");
    EXPECT_THAT(messageSql("PRAGMA integrity_check"), ElementsAre("ok"));
    QMap<QString, int> batchSizes;
    // The saver writes its batch's name as the sender, so counting by sender rebuilds the batches
    // across tables.
    for (const DBMessageSave& message : DBMessage::getAllMessages(0, true))
        ++batchSizes[message.sender];
    EXPECT_GT(batchSizes.size(), 1);
    EXPECT_THAT(batchSizes.values(), Each(kBatchSize));
    // Every batch makes one table beside Bob's.
    EXPECT_EQ(DBMessage::getAllMsgTableChatIds().size(), batchSizes.size() + 1);
}

using SavingBesideReaders = MessageFixture;

TEST_F(SavingBesideReaders, NothingIsLost)
{
    constexpr int kBatches = 30;
    constexpr int kBatchSize = 20;
    std::atomic<bool> isSaved = false;
    const auto keepCounting = [&](int (*count)()) {
        for (int before = 0; !isSaved;) {
            const int now = count();
            EXPECT_GE(now, before);
            // A batch goes into one chat, so even the reader of ann0 must see multiples of 20. The
            // page limit of 1000 in getAllMessages is such a multiple too.
            EXPECT_EQ(now % kBatchSize, 0);
            before = now;
        }
    };
    const auto sendBatches = [&](const QString& chatPrefix) {
        for (int batch = 0; batch < kBatches; ++batch) {
            QList<DBMessageSave> messages;
            // Numbers continue from batch to batch, because a messageid repeated within a chat
            // would be skipped.
            for (int number = batch * kBatchSize; messages.size() < kBatchSize; ++number) {
                messages.append(message(chatPrefix + QString::number(batch % 10), number));
                messages.last().true_content = "word";
            }
            worker->batchSaveMessage(messages);
        }
    };

    std::thread readers[] = {
        std::thread(keepCounting, [] { return DBMessage::searchAllMessages("word", 0).size(); }),
        std::thread(keepCounting, [] { return DBMessage::getAllMessages(0, false).size(); }),
        std::thread(keepCounting, [] {
            return DBMessage::getLastMessageByJid("msgrecord_ann0", "me", "ann0", 9999, 9999, {}, 0, true).size();
        })};
    std::thread otherSender(sendBatches, "ann");
    sendBatches("bob");
    otherSender.join();
    // The readers must run until the last commit, so the flag waits for the worker and not just
    // for the senders.
    awaitWorker(worker);
    isSaved = true;
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(DBMessage::getAllMessages(0, true).size(), 2 * kBatches * kBatchSize);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

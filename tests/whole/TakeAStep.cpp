// Takes one step of an account's life in a home of its own, with the preloaded shim of FailingCalls.h armed for the
// step alone, and prints "calls N": the calls of the shim's kind that the step made. What the step starts from, such as
// the files that an older client left, is made first with the shim unarmed. It logs into "STEP.log" in the home.
//
//     take_a_step STEP HOME
//
// STEP is one of (the sizes are in Steps.h):
//   first-sign-in       opening the new account "me" as a host does, and signing out;
//   contacts-made-anew  a batch of contacts named "batch", which finds basicInfo.db removed while the account is open
//                       and so makes it anew; then signing out;
//   older-account       opening the files of an older client, whose tables lack columns and whose basicInfo.db keeps
//                       the session and duu rows that the new files take over; then signing out;
//   new-chats           a batch of messages into chats that have no table yet, "new0" and on;
//   settings-save       the keys of newConfig.ini saved at once with new values;
//   sign-out            DB::closeAllDB while a batch of messages (chat "queued"), one of contacts (named "queued") and
//                       one of sessions ("queued0" and on) wait in the workers' queues;
//   next-sign-in        opening the account again as a host's next start does, with a settings writer: it updates each
//                       stamp that an opening seeds and prints it as read back, "stamp NAME VALUE", saves a setting
//                       into newConfig.ini and signs out.
#include "context/ModifyConfigFileThread.h"
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "db/contacts/DBLastTime.h"
#include "db/sessions/DBDingLastTime.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/FailingCalls.h"
#include "support/StoredFormat.h"
#include "support/TemporaryHome.h"
#include "support/TestAccount.h"
#include "whole/Messages.h"
#include "whole/Steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <thread>

namespace {

/// Opens every file of the account as a host does, whatever each opener answers.
void openAsAHost(TestAccount& host)
{
    DB::openDB("me", host.baseFolder(), true);
    CAllUserInfoDB::openDB();
    SessionDBManager::openDB("me", host.baseFolder());
    DuuDBManager::openDB("me", host.baseFolder());
    AgentDBManager::openDB({}, "me", host.baseFolder());
}

QMap<QString, QVariant> settingsValued(const QString& value)
{
    QMap<QString, QVariant> values;
    for (int key = 0; key < kStepSettingsKeys; ++key)
        values.insert("/saved/key" + QString::number(key), value);
    return values;
}

QString settingsFile(const TestAccount& host)
{
    return host.accountFile("newConfig.ini");
}

/// Makes a file with the statements in one commit, which a commit for each would take seconds to sync.
void prepareInOneCommit(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("%s does not open", qPrintable(path));
        QSqlQuery query(db);
        for (const QString& statement : QStringList{"BEGIN"} + statements + QStringList{"COMMIT"}) {
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase("older");
}

/// The files of an older client: basicInfo.db, localDataNew.db and agentDataNew.db, their seeds and stamps written,
/// and in basicInfo.db the session and duu tables with kStepOlderRows rows each, which no file of their own holds yet.
void prepareOlderAccount(const TestAccount& host)
{
    const QMap<QString, QStringList> format = storedFormat();
    QStringList basicInfo = olderForm(format["basicInfo.db"]);
    for (const char* splitOff : {"sessionManager.db", "duuInfo.db"}) {
        for (const QString& create : format[splitOff].filter(QRegularExpression("^CREATE TABLE "))) {
            const QString table = tableMadeBy(create);
            if (table == "last_time")
                continue;
            const QString key = create.section('(', 1).section(' ', 0, 0);
            basicInfo << create << numberedRows(table, key, kStepOlderRows);
        }
    }
    basicInfo << "INSERT INTO last_time VALUES ('session_set', 's'), ('myDuuMsg_version', '7')"
              << "INSERT INTO cloudimgversion VALUES ('me', '')"
              << "INSERT INTO promotionimgversion VALUES ('me', '')"
              << "INSERT INTO dingmsglasttime VALUES ('all_dingsession', '')"
              << "INSERT INTO myconcernjidlist VALUES ('me', '0', '')";
    prepareInOneCommit(host.accountFile("basicInfo.db"), basicInfo);
    for (const char* file : {"localDataNew.db", "agentDataNew.db"})
        prepareInOneCommit(host.accountFile(file), olderForm(format[file]));
}

QList<DBMessageSave> inNewChats()
{
    QList<DBMessageSave> messages;
    for (int chat = 0; chat < kStepNewChats; ++chat)
        messages += numberedMessages("new" + QString::number(chat), chat * 100, kStepBatch / kStepNewChats);
    return messages;
}

void printStamp(const char* name, const QString& value)
{
    std::printf("stamp %s %s\n", name, qPrintable(value));
}

/// Updates each stamp that an opening seeds, and prints it as it reads back.
void updateTheStamps()
{
    DBCloudImg::updateCloudImgVersion(kStepStamp);
    printStamp("cloudimgversion", DBCloudImg::getCloudImgVersion());
    DBCloudImg::updatePromotionImgVersion(kStepStamp);
    printStamp("promotionimgversion", DBCloudImg::getPromotionImgVersion());
    DBDingLastTime::updateLastTime(kStepStamp);
    printStamp("dingmsglasttime", DBDingLastTime::getLastTime());
    DBLastTime::updateLastTime(kStepStamp);
    printStamp("all_session", DBLastTime::getLastTime());
    DBConcernJidList::updateTimeAndJids("me", kStepStamp, "");
    printStamp("myconcernjidlist", DBConcernJidList::getTime("me"));
}

} // namespace

int main(int argc, char** argv)
{
    const QString home = QFile::decodeName(argv[2]);
    QDir().mkpath(home);
    TemporaryHome::moveInto(home);
    const QCoreApplication application(argc, argv);
    const QString step = application.arguments().at(1);

    TestAccount host(step + ".log");
    if (step == "first-sign-in") {
        host.signIn("me");
        failing_calls::arm();
        openAsAHost(host);
        DB::closeAllDB();
    } else if (step == "older-account") {
        host.signIn("me");
        prepareOlderAccount(host);
        failing_calls::arm();
        openAsAHost(host);
        DB::closeAllDB();
    } else if (step == "contacts-made-anew") {
        host.openAccount("me");
        BasicInfoDBOperateThread* const contacts = BasicInfoDBOperateThread::instance();
        contacts->batchSaveFriendInfoList(numberedContacts("before", kStepBatch, "before"));
        awaitWorker(contacts);
        QFile::remove(host.accountFile("basicInfo.db"));
        QFile::remove(host.accountFile("basicInfo.db-journal"));
        failing_calls::arm();
        contacts->batchSaveFriendInfoList(numberedContacts("batch", kStepBatch, "batch"));
        awaitWorker(contacts);
        DB::closeAllDB();
    } else if (step == "new-chats") {
        host.openAccount("me");
        failing_calls::arm();
        DBMessageOperateThread::instance()->batchSaveMessage(inNewChats());
        awaitWorker(DBMessageOperateThread::instance());
        DB::closeAllDB();
    } else if (step == "settings-save") {
        host.startSettingsWriter();
        host.openAccount("me");
        CommonFun::changeConfigValuesNow(settingsFile(host), settingsValued("old"), CModifyConfigFile::kIniFormat);
        host.awaitSettingsWrites();
        failing_calls::arm();
        CommonFun::changeConfigValuesNow(settingsFile(host), settingsValued("new"), CModifyConfigFile::kIniFormat);
    } else if (step == "sign-out") {
        host.openAccount("me");
        WorkerGate gate;
        DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("queued", 0, kStepBatch));
        BasicInfoDBOperateThread::instance()->batchSaveFriendInfoList(numberedContacts("queued", kStepBatch, "queued"));
        QList<SessionData> sessions;
        for (int number = 0; number < kStepBatch; ++number)
            sessions.append(session("queued" + QString::number(number)));
        SessionDBOperateThread::instance()->batchSaveSession(sessions, false);
        failing_calls::arm();
        std::thread opener([&gate] { gate.open(); });
        DB::closeAllDB();
        opener.join();
    } else if (step == "next-sign-in") {
        host.startSettingsWriter();
        host.openAccount("me");
        updateTheStamps();
        CommonFun::changeConfigValuesNow(settingsFile(host), {{"/next/saved", 1}}, CModifyConfigFile::kIniFormat);
        DB::closeAllDB();
    } else {
        std::fprintf(stderr, "no such step: %s\n", qPrintable(step));
        return 2;
    }

    std::printf("calls %ld\n", failing_calls::disarm());
    host.logLines(); // Once they are in the file.
    return 0;
}

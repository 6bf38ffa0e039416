// The least that a client does to keep messages.
//
//     velmora_host [FOLDER]
//
// FOLDER takes the place of the user's home and keeps the files. Without it, a temporary folder does.
#include "context/CLogThread.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/LogFile.h"
#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"
#include "db/AgentDBManager.h"
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "db/message/DBMessage.h"
#include "db/workers/DBMessageOperateThread.h"
#include "facade/QVWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr char kOwnId[] = "ada";
constexpr char kChatId[] = "ben";

/// The library's folders lie in the user's Documents, which only a real client should touch.
bool moveHomeTo(const QDir& folder)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qunsetenv(variable);
    return folder.mkpath(folder.absolutePath()) && qputenv("HOME", QFile::encodeName(folder.absolutePath()));
}

/// Loads the account's paths and settings, and opens its five databases and the one that all accounts share.
bool openAccount(GlobalData& context, const QString& accountId)
{
    UserConfig* const config = UserConfig::instance();
    config->loadMessageFileLocation();
    config->loadUserSettings(accountId);
    context.setUserConfig(config);

    if (!DB::openDB(accountId, config->baseFolder, /*createIfMissing*/ true))
        return false;
    SessionDBManager::openDB(accountId, config->baseFolder);
    DuuDBManager::openDB(accountId, config->baseFolder);
    AgentDBManager::openDB({}, accountId, config->baseFolder);
    return CAllUserInfoDB::openDB();
}

DBMessageSave textMessage(int sequence, const QString& time, const QString& sender, const QString& text)
{
    DBMessageSave message;
    message.unique_jid = kChatId;
    message.id = QString("row-%1").arg(sequence);
    message.messageid = QString("message-%1").arg(sequence); // Saving it again stores nothing.
    message.sequenceId = QString::number(sequence);
    message.time = time;
    message.ztime = time + ".000";
    message.sender = sender;
    message.content = text.toHtmlEscaped(); // What the chat view shows
    message.true_content = text;            // What a search reads
    return message;
}

void saveConversation()
{
    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    worker->batchSaveMessage({
        textMessage(1, "2025-03-14 11:52:03", "Ben", "Lunch at the noodle place?"),
        textMessage(2, "2025-03-14 11:52:41", "Ada", "Yes, once the build is green."),
        textMessage(3, "2025-03-14 12:04:17", "Ada", "It is green. 走吧!"),
        textMessage(4, "2025-03-14 12:04:30", "Ben", "Then lunch is on me."),
    });

    // A request returns at once. Requests run in order, so this empty one returns when the batch is stored.
    const auto nothing = [] {};
    QMetaObject::invokeMethod(worker, nothing, Qt::BlockingQueuedConnection);
}

void print(const char* heading, const QList<DBMessageSave>& messages)
{
    std::printf("%s: %d messages\n", heading, messages.size());
    for (const DBMessageSave& message : messages)
        std::puts(qUtf8Printable("  " + message.time + "  " + message.sender + ": " + message.true_content));
}

/// Answers whether every step went well.
bool chat(GlobalData& context)
{
    QVWrapper& statistics = QVWrapper::getInstance();
    if (!openAccount(context, kOwnId) || statistics.InitQVLib(context.getEnvironmentType()) != 0)
        return false;
    std::printf("Account folder: %s\n", qUtf8Printable(UserConfig::instance()->accountFolder));

    saveConversation();
    const QList<DBMessageSave> conversation = DBMessage::selectMessagesByJid(kOwnId, kChatId, 0, /*all*/ true);
    const QList<DBMessageSave> matches = DBMessage::searchAllMessages("lunch", /*period*/ 0);
    print("Chat with Ben", conversation);
    print("Search for \"lunch\"", matches);

    return statistics.Exit() == 0 && !conversation.isEmpty() && !matches.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir temporary;
    const QString home = application.arguments().value(1, temporary.path());
    if (home.isEmpty() || !moveHomeTo(home)) {
        std::fprintf(stderr, "The folder \"%s\" cannot be made.\n", qUtf8Printable(home));
        return EXIT_FAILURE;
    }

    // The host owns the log, the user and the context, and keeps them for as long as the context is registered.
    LogFile logFile(QDir::home().filePath("host.log"));
    CLogThread logThread;
    logThread.setLogFile(&logFile);
    logThread.start();

    CurrentUserInfo user;
    user.accountId = kOwnId;
    user.domain = "im";

    GlobalData context;
    context.setEnvironmentType(EnvironmentType::PRD);
    context.setLogFile(&logFile);
    context.setLogThread(&logThread);
    context.setCurrentUser(&user);
    context.setModifyConfigFile(new CModifyConfigFile); // Writes the settings, on a thread of its own.
    CommonFun::setGlobalData(&context);

    const bool succeeded = chat(context);
    if (!succeeded)
        std::fputs("A step failed; see host.log.\n", stderr);

    DB::closeAllDB();
    CommonFun::releaseConfigWriter();
    CommonFun::setGlobalData(nullptr);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

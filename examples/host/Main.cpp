// The least that a client does with the messages that it receives: decode, save, read back, show and search; then
// it signs out, signs in as the other side of the chat, saves what that account received, and ends.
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
#include "json/Document.h"
#include "records/MsgEnvelope.h"
#include "records/TextMsgContent.h"
#include "records/ThemeData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kOwnId[] = "ada";
constexpr char kChatId[] = "ben";

/// As the messaging service delivers them. The sub-type 1 has plain text for its body, and 2 has JSON.
constexpr const char* kReceived[] = {
    R"({"sid": "ada_ben", "mid": "m1", "seq": 1, "ct": 1741953123000, "ctr": "ben", "ctrNn": "Ben", "tp": 1,
        "subtp": 1, "bd": "Lunch at the noodle place? https://noodles.example/menu"})",
    R"({"sid": "ada_ben", "mid": "m2", "seq": 2, "ct": 1741953161000, "ctr": "ada", "ctrNn": "Ada", "tp": 1,
        "subtp": 2, "bd": "{\"t\": \"Yes, once <b>main</b> is green.\"}"})",
    R"({"sid": "ada_ben", "mid": "m3", "seq": 3, "ct": 1741953857000, "ctr": "ada", "ctrNn": "Ada", "tp": 1,
        "subtp": 1, "bd": "It is green. 走吧!"})",
    R"({"sid": "ada_ben", "mid": "m4", "seq": 4, "ct": 1741953870000, "ctr": "ben", "ctrNn": "Ben", "tp": 1,
        "subtp": 2, "bd": "{\"t\": \"Then lunch is on me.\"}"})",
};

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

QString textOf(const MsgEnvelope& envelope)
{
    TextMsgContent styled;
    return envelope.subtp == 2 && styled.fromJson(envelope.bd) ? styled.t : envelope.bd;
}

DBMessageSave decode(const Json::Value& received)
{
    MsgEnvelope envelope;
    envelope.fromJson(received);
    const QDateTime sent = QDateTime::fromMSecsSinceEpoch(envelope.ct);

    DBMessageSave message;
    message.unique_jid = CommonFun::getPeerIdFromSessionId(envelope.sid);
    message.id = message.messageid = envelope.mid; // Saving it again stores nothing.
    message.sequenceId = QString::number(envelope.seq);
    message.time = sent.toString("yyyy-MM-dd hh:mm:ss");
    message.ztime = sent.toString("yyyy-MM-dd hh:mm:ss.zzz");
    message.senderJid = envelope.ctr;
    message.sender = envelope.ctrNn;
    message.true_content = textOf(envelope);                // What a search reads
    message.content = message.true_content.toHtmlEscaped(); // What the chat view shows
    return message;
}

/// Decodes and stores the messages, and answers the ids of those that it handed over.
QStringList saveReceived(const QStringList& received)
{
    QList<DBMessageSave> messages;
    QStringList ids;
    for (const QString& text : received) {
        try {
            if (const std::optional<Json::Value> envelope = json::parse(text)) {
                messages.append(decode(*envelope));
                ids.append(messages.last().id);
            }
        } catch (const Json::LogicError& error) { // A value of the wrong type
            std::fprintf(stderr, "A message is malformed: %s\n", error.what());
        }
    }

    DBMessageOperateThread* const worker = DBMessageOperateThread::instance();
    worker->batchSaveMessage(messages);

    // A request returns at once. Requests run in order, so this empty one returns when the batch is stored.
    const auto nothing = [] {};
    QMetaObject::invokeMethod(worker, nothing, Qt::BlockingQueuedConnection);
    return ids;
}

/// Whether the chat holds each of the messages. It may hold more: a folder kept from an earlier run holds what that
/// run stored, such as the message that it handed over last.
bool holdsEach(const QList<DBMessageSave>& chat, const QStringList& ids)
{
    QStringList stored;
    for (const DBMessageSave& message : chat)
        stored.append(message.id);
    return !ids.isEmpty() &&
           std::all_of(ids.begin(), ids.end(), [&](const QString& id) { return stored.contains(id); });
}

void print(const char* heading, const QList<DBMessageSave>& messages)
{
    std::printf("%s: %d messages\n", heading, messages.size());
    for (const DBMessageSave& message : messages) {
        const QString html = CommonFun::applyThemeToHtml(message.content, /*isPlainText*/ true);
        std::puts(
            qUtf8Printable("  " + CommonFun::formatMessageTime(message.time) + "  " + message.sender + ": " + html));
    }
}

QStringList allReceived()
{
    QStringList texts;
    for (const char* text : kReceived)
        texts.append(QString::fromUtf8(text));
    return texts;
}

/// Answers whether every step went well.
bool chat(GlobalData& context)
{
    QVWrapper& statistics = QVWrapper::getInstance();
    if (!openAccount(context, kOwnId) || statistics.InitQVLib(context.getEnvironmentType()) != 0)
        return false;
    std::printf("Account folder: %s\n", qUtf8Printable(UserConfig::instance()->accountFolder));

    const QStringList saved = saveReceived(allReceived());
    const QList<DBMessageSave> conversation = DBMessage::selectMessagesByJid(kOwnId, kChatId, 0, /*all*/ true);
    const QList<DBMessageSave> matches = DBMessage::searchAllMessages("lunch", /*period*/ 0);
    print("Chat with Ben", conversation);
    print("Search for \"lunch\"", matches);

    return statistics.Exit() == 0 && saved.size() == int(std::size(kReceived)) && holdsEach(conversation, saved) &&
           !matches.isEmpty();
}

/// Signs out, and in as the other side of the chat, which receives the same messages in a session of its own. What
/// the workers hold at a sign-out is stored first, in the account that it was handed over for.
bool changeAccount(GlobalData& context, CurrentUserInfo& user)
{
    DB::closeAllDB();
    user.accountId = kChatId;
    if (!openAccount(context, kChatId))
        return false;

    QStringList received = allReceived();
    received.replaceInStrings("\"sid\": \"ada_ben\"", "\"sid\": \"ben_ada\"");
    const QString last = received.takeLast();
    const QStringList saved = saveReceived(received);
    const QList<DBMessageSave> conversation = DBMessage::selectMessagesByJid(kChatId, kOwnId, 0, /*all*/ true);
    print("Signed in as Ben, the chat with Ada", conversation);

    // Handed over and not waited for: the sign-out at the end stores it.
    if (const std::optional<Json::Value> envelope = json::parse(last))
        DBMessageOperateThread::instance()->batchSaveMessage({decode(*envelope)});
    return saved.size() == received.size() && holdsEach(conversation, saved);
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
    CommonFun::currentTheme(); // Installs the built-in theme, which gives links their colour.

    const bool succeeded = chat(context) && changeAccount(context, user);
    if (!succeeded)
        std::fputs("A step failed; see host.log.\n", stderr);

    // The end: every write handed over is stored, the settings are written, and the context goes.
    DB::closeAllDB();
    CommonFun::releaseConfigWriter();
    CommonFun::setGlobalData(nullptr);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

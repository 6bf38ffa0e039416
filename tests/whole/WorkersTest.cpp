// The five workers together.
#include "db/DB.h"
#include "db/customer_service/DBAgentMessage.h"
#include "db/message/DBMessage.h"
#include "db/sessions/DBDingMsg.h"
#include "db/sessions/DBDuuMsg.h"
#include "db/sessions/DBUnreadSession.h"
#include "db/workers/AgentDBOperateThread.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "db/workers/DBMessageOperateThread.h"
#include "db/workers/DuuDBOperateThread.h"
#include "db/workers/SessionDBOperateThread.h"
#include "support/AccountFixture.h"
#include "whole/Messages.h"

#include <QMetaMethod>
#include <QRegularExpression>

#include <future>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QList<QMetaMethod> methodsOf(const QObject* worker, QMetaMethod::MethodType type)
{
    QList<QMetaMethod> methods;
    const QMetaObject& meta = *worker->metaObject();
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        if (method.methodType() == type && !(method.attributes() & QMetaMethod::Cloned))
            methods.append(method);
    }
    return methods;
}

int connectionsOf(const QObject* worker, const QMetaMethod& signal)
{
    struct Access : QObject
    {
        using QObject::receivers;
    };
    return (worker->*&Access::receivers)(QT_STRINGIFY(QSIGNAL_CODE) + signal.methodSignature());
}

void emitWithDefaults(QObject* worker, const QMetaMethod& signal)
{
    std::vector<QVariant> values;
    values.reserve(signal.parameterCount());
    std::vector<void*> arguments{nullptr};
    for (int index = 0; index < signal.parameterCount(); ++index)
        arguments.push_back(values.emplace_back(signal.parameterType(index), nullptr).data());
    QMetaObject::metacall(worker, QMetaObject::InvokeMetaMethod, signal.methodIndex(), arguments.data());
}

/// Qt only warns of a request that it cannot connect or queue. It also warns when a file is closed under a reader that
/// holds its connection, which is allowed: that read finds nothing.
void failOnWarning(QtMsgType, const QMessageLogContext&, const QString& text)
{
    EXPECT_THAT(text, Holds("is still in use"));
}

} // namespace

class AllWorkers : public AccountFixture
{
protected:
    AllWorkers() { qInstallMessageHandler(failOnWarning); }

    void awaitAll()
    {
        for (QObject* worker : workers)
            awaitWorker(worker);
    }

    const QList<QObject*> workers = allWorkers();
};

TEST_F(AllWorkers, EachRequestIsConnectedOnceAndEveryArgumentCanBeQueued)
{
    QList<int> requests;
    QStringList unconnected;
    for (const QObject* worker : workers) {
        int connected = 0;
        for (const QMetaMethod& signal : methodsOf(worker, QMetaMethod::Signal)) {
            for (const QByteArray& type : signal.parameterTypes())
                EXPECT_NE(QMetaType::type(type), QMetaType::UnknownType) << type.constData();

            // Besides its slot, each request tells the worker that it is asked something, which starts its thread.
            const int connections = connectionsOf(worker, signal) - (signal.name().endsWith("Result") ? 0 : 1);
            EXPECT_LE(connections, 1) << signal.name().constData();
            connected += connections;
            if (connections == 0 && !signal.name().endsWith("Result"))
                unconnected.append(signal.name());
        }
        EXPECT_EQ(connected, methodsOf(worker, QMetaMethod::Slot).size()) << worker->metaObject()->className();
        requests.append(connected);
    }
    EXPECT_THAT(requests, ElementsAre(124, 29, 19, 12, 21));
    EXPECT_THAT(unconnected, ElementsAre("signal_saveWorkBenchIntelligentVersion"));
}

TEST_F(AllWorkers, EveryRequestSurvivesEmptyArgumentsWithTheFilesOpenOrClosed)
{
    const auto requestEverything = [this] {
        for (QObject* worker : workers) {
            for (const QMetaMethod& signal : methodsOf(worker, QMetaMethod::Signal))
                emitWithDefaults(worker, signal);
        }
    };
    std::async(std::launch::async, requestEverything).get();
    awaitAll();
    EXPECT_THAT(takeErrors().filter(QRegularExpression("syntax error|no such column|count mismatch")), IsEmpty());
    EXPECT_TRUE(DB::checkDBWritable());

    DB::closeAllDB();
    CommonFun::releaseDBConnectPool();
    std::async(std::launch::async, requestEverything).get();
    awaitAll();
}

TEST_F(AllWorkers, UnderLoadEveryRowLandsInItsOwnAccount)
{
    constexpr int kRounds = 40;
    const auto request = [](const QString& account) {
        for (int round = 0; round < kRounds; ++round) {
            DuuMsgData duu;
            duu.sessionId = account + QString::number(round);
            duu.msgContent = account;
            BasicInfoDBOperateThread::instance()->saveDingMsg({duu});
            DBMessageOperateThread::instance()->batchSaveMessage(numberedMessages("chat", round * 5, 5, account));
            SessionDBOperateThread::instance()->saveUnreadSession(duu.sessionId);
            DuuDBOperateThread::instance()->saveDuuMsg(duu);
            AgentDBOperateThread::instance()->saveMessage(account, numberedMessages("chat", round * 5, 5, account));
        }
    };
    std::atomic<bool> reading = false;
    const auto read = [&reading] {
        while (reading) {
            DBDingMsg::getAllDingMsg();
            DBMessage::getMessageByMessageId("chat", "7");
            DBUnreadSession::getAllUnreadSession();
            DBDuuMsg::getAllDuuMsg();
            DBAgentMessage::getMessagesBySequenceRange("me", "chat", 0, 20);
        }
    };

    for (const QString account : {"a", "b"}) {
        openAccount(account);
        takeErrors();
        reading = true;
        const std::array readers{std::async(std::launch::async, read), std::async(std::launch::async, read)};
        std::async(std::launch::async, request, account).get();
        awaitAll();
        EXPECT_THAT(takeErrors(), IsEmpty());
        DB::closeAllDB(); // Under the readers, which the end of the scope then waits for.
        reading = false;
    }

    for (const QString account : {"a", "b"}) {
        signIn(account);
        const QString tally = "SELECT substr(%1, 1, 1), count(*) FROM %2 GROUP BY 1";
        EXPECT_THAT(basicInfoSql(tally.arg("msgContent", "dingmsginfo")) +
                        sessionSql(tally.arg("sessionId", "message_unread_session")) +
                        duuSql(tally.arg("msgContent", "duumsginfo")),
                    testing::AllOf(testing::SizeIs(3), testing::Each(account + "|40")));
        EXPECT_THAT(messageSql(tally.arg("content", "msgrecord_chat")) +
                        agentSql(tally.arg("content", "agentMessage_chat")),
                    ElementsAre(account + "|200", account + "|200"));
    }
}

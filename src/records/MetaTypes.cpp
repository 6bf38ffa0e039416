// A queued signal can carry only types whose names Qt knows. They are all registered here, when the library loads.
#include "records/AgentData.h"
#include "records/CApplicationDataNew.h"
#include "records/CSChannelData.h"
#include "records/CServiceNumData.h"
#include "records/CSessionGroupData.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBMessageSave.h"
#include "records/DBServiceData.h"
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/FavoriteData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/HostRecords.h"
#include "records/LocalFileData.h"
#include "records/MessageData.h"
#include "records/MucData.h"
#include "records/MucMemberData.h"
#include "records/SessionData.h"
#include "records/WorkBenchData.h"

#include <QMetaType>
#include <QMultiMap>
#include <QVector>

#define REGISTER(...) qRegisterMetaType<__VA_ARGS__>(#__VA_ARGS__)

/// Nothing calls this by name. The link options ask for it, which keeps this file in every program (CMakeLists.txt).
extern "C" void velmoraRegisterMetaTypes()
{
    // Contacts
    REGISTER(FriendData);
    REGISTER(QList<FriendData>);
    REGISTER(QMap<QString, FriendData>);
    REGISTER(VcardInfo);
    REGISTER(DBFriendData);
    REGISTER(QList<DBFriendData>);
    REGISTER(QVector<DBFriendData>);
    REGISTER(PresenceData::ePcShowType);
    REGISTER(DBLoginData);
    REGISTER(GroupData);
    REGISTER(QList<GroupData>);
    REGISTER(CRosterInfoData);
    REGISTER(QList<CRosterInfoData>);
    REGISTER(LocalFileData);

    // Rooms
    REGISTER(MucTopicInfoData);
    REGISTER(MucData);
    REGISTER(QList<MucData>);
    REGISTER(NoticeData);
    REGISTER(MucMemberData);
    REGISTER(QList<MucMemberData>);
    REGISTER(QMap<QString, MucMemberData>);
    REGISTER(QMap<QString, MucMemberSignatureData>);
    REGISTER(MucData::MucClassify);

    // Messages
    REGISTER(DBMessageSave);
    REGISTER(QList<DBMessageSave>);
    REGISTER(QVector<DBMessageSave>);
    REGISTER(DuuMsgData);
    REGISTER(DingMsgData);
    REGISTER(FavoriteData);
    REGISTER(MessageData);
    REGISTER(QList<MessageData>);
    REGISTER(QMap<QString, MessageData>);
    REGISTER(QMultiMap<QString, DBMessageSave>);

    // Sessions
    REGISTER(SessionData);
    REGISTER(QList<SessionData>);
    REGISTER(SessionSettingData);
    REGISTER(CSessionGroupData);

    // Customer service
    REGISTER(CSChannelData);
    REGISTER(ChatSummaryData);
    REGISTER(SignWorkGroupStatusData);
    REGISTER(CstSrvQukRplyData);
    REGISTER(DBAgentLatestFriendData);
    REGISTER(QVector<DBAgentLatestFriendData>);
    REGISTER(DBAgentUncloseSessionData);
    REGISTER(QList<DBAgentUncloseSessionData>);
    REGISTER(AgentData);
    REGISTER(QList<AgentData>);

    // Service accounts and the work bench
    REGISTER(QList<CServiceNumData>);
    REGISTER(DBServiceData);
    REGISTER(DBApplicationDataNew);
    REGISTER(CApplicationDataNew);
    REGISTER(QMultiMap<QString, CApplicationDataNew>);
    REGISTER(QList<CApplicationDataNew>);
    REGISTER(QMap<QString, QList<CApplicationDataNew>>);
    REGISTER(QList<DBApplicationDataNew>);
    REGISTER(DBMenuTreeData);
    REGISTER(QList<DBMenuTreeData>);

    // Maps of Qt's own types
    REGISTER(QMap<QString, qint16>);
    REGISTER(QMap<QString, QString>);
}

Q_CONSTRUCTOR_FUNCTION(velmoraRegisterMetaTypes)

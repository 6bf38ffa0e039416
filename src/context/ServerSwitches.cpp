#include "context/CServerSettings.h"
#include "context/Forwarding.h"
#include "records/MucData.h"

namespace {

constexpr int kGroupFileSize = 1;
constexpr int kCloudDiskSize = 3;
constexpr int kRoomMaxUsers = 1500;

/// The server's key for each type of function. Its mix of "-" and "_" is part of the protocol.
constexpr std::pair<int, const char*> kSwitchKeys[] = {
    {0, "WEIBO_TOPIC"},
    {2, "MUC_FILE_SHARE"},
    {4, "PAN"},
    {5, "ISERV"},
    {6, "IAPP"},
    {7, "VOIP"},
    {8, "VNC"},
    {9, "IAPPBOX"},
    {10, "TOPIC"},
    {11, "VIDEO"},
    {12, "BIU_MSG"},
    {13, "BBS"},
    {14, "SEND_BLESSINGS"},
    {15, "FACE_ID"},
    {16, "REPORT_MSG"},
    {17, "KORA-VIDEO-CONFERENCE"},
    {18, "KORA-VOICE-CONFERENCE"},
    {19, "MAIL"},
    {20, "EWP_PORTAL"},
    {21, "DIRECT_BROADCAST"},
    {22, "DIRECT_BROADCAST_JOIN"},
    {23, "DIRECT_BROADCAST_ORDER"},
    {24, "LIVE_TELECAST"},
    {25, "KORA-CALL"},
    {26, "PULL_BLACK"},
    {27, "MEETING-NETWORK-CHECK-MY"},
    {28, "MEETING-NETWORK-CHECK-OTHERS"},
    {29, "LIVE_TEST_SECOND"},
    {30, "VOICE_KORA_PC_SHARE"},
    {31, "KORA-CALL-JOIN"},
    {32, "KORA-VIDEO-CONFERENCE-JOIN"},
    {33, "KORA-VOICE-CONFERENCE-JOIN"},
    {34, "KORA_VIDEO_MEETING_BIG_CREATE"},
    {35, "KORA_VIDEO_MEETING_BIG_JOIN"},
    {36, "IMPORTANT-VOICE"},
    {37, "IMPORTANT-VOICE-JOIN"},
    {38, "IMPORTANT-VIDEO"},
    {39, "IMPORTANT-VIDEO-JOIN"},
    {40, "FEEDBACK"},
    {41, "DUU_MSG"},
    {42, "KORA-VOICE-CONFERENCE-ORDER"},
    {43, "IMPORTANT-VOICE-ORDER"},
    {44, "KORA-VIDEO-CONFERENCE-ORDER"},
    {45, "IMPORTANT-VIDEO-ORDER"},
    {46, "KORA-VIDEO-MEETING-BIG-ORDER"},
    {47, "FEEDBACK_NEW"},
    {48, "REBROADCAST"},
    {49, "TQDOC"},
    {50, "MEDAL"},
    {51, "CALENDAR-FUSE"},
    {52, "CALENDAR"},
    {53, "KORA-SCREEN-CREATE"},
    {54, "KORA-SCREEN-JOIN"},
};

QString switchKey(int wantedType)
{
    for (const auto& [type, key] : kSwitchKeys) {
        if (type == wantedType)
            return key;
    }
    return {};
}

} // namespace

void GlobalData::setFunctionSwitches(const QMap<QString, QString>& switches)
{
    m_functionSwitches = switches;
    m_functionSwitchesSet = true;
}

bool GlobalData::isFunctionEnabled(int type) const
{
    return !m_functionSwitchesSet || m_functionSwitches.contains(switchKey(type));
}

QString GlobalData::functionValue(int type) const
{
    return m_functionSwitches.value(switchKey(type));
}

QString GlobalData::functionSizeLimit(int kind) const
{
    switch (kind) {
    case kGroupFileSize:
        return m_functionSwitches.value("MUC_FILE_SIZE", "5");
    case kCloudDiskSize:
        return m_functionSwitches.value("PAN_SIZE", "20");
    default:
        return m_functionSwitches.value({});
    }
}

bool GlobalData::getServerFlag1() const
{
    return callIfPresent(m_serverSettings, &CServerSettings::getServerFlag1);
}

void GlobalData::setServerFlag1(bool flag)
{
    callIfPresent(m_serverSettings, &CServerSettings::setServerFlag1, flag);
}

bool GlobalData::getServerFlag2() const
{
    return callIfPresent(m_serverSettings, &CServerSettings::getServerFlag2);
}

void GlobalData::setServerFlag2(bool flag)
{
    callIfPresent(m_serverSettings, &CServerSettings::setServerFlag2, flag);
}

qint64 GlobalData::getServerLimit1() const
{
    return callIfPresent(m_serverSettings, &CServerSettings::getServerLimit1);
}

void GlobalData::setServerLimit1(qint64 value)
{
    callIfPresent(m_serverSettings, &CServerSettings::setServerLimit1, value);
}

qint64 GlobalData::getDefaultRoomMaxUsers() const
{
    return callIfPresent(m_serverSettings, &CServerSettings::getDefaultRoomMaxUsers);
}

void GlobalData::setDefaultRoomMaxUsers(qint64 value)
{
    callIfPresent(m_serverSettings, &CServerSettings::setDefaultRoomMaxUsers, value);
}

void CommonFun::setFunctionSwitches(const QMap<QString, QString>& switches)
{
    callContext(&GlobalData::setFunctionSwitches, switches);
}

bool CommonFun::isFunctionEnabled(int type)
{
    return callContext(&GlobalData::isFunctionEnabled, type);
}

QString CommonFun::functionValue(int type)
{
    return callContext(&GlobalData::functionValue, type);
}

QString CommonFun::functionSizeLimit(int kind)
{
    return callContext(&GlobalData::functionSizeLimit, kind);
}

bool CommonFun::getServerFlag1()
{
    return callContext(&GlobalData::getServerFlag1);
}

void CommonFun::setServerFlag1(bool flag)
{
    callContext(&GlobalData::setServerFlag1, flag);
}

bool CommonFun::getServerFlag2()
{
    return callContext(&GlobalData::getServerFlag2);
}

void CommonFun::setServerFlag2(bool flag)
{
    callContext(&GlobalData::setServerFlag2, flag);
}

qint64 CommonFun::getServerLimit1()
{
    return callContext(&GlobalData::getServerLimit1);
}

void CommonFun::setServerLimit1(qint64 value)
{
    callContext(&GlobalData::setServerLimit1, value);
}

void CommonFun::setDefaultRoomMaxUsers(qint64 value)
{
    callContext(&GlobalData::setDefaultRoomMaxUsers, value);
}

int CommonFun::getRoomMaxUsers(const QString& roomId)
{
    const MucData room = callContext(&GlobalData::getRoom, roomId);
    if (!room.roomJid.isEmpty() && room.maxUsers != 0)
        return room.maxUsers;

    const auto serverDefault = static_cast<int>(callContext(&GlobalData::getDefaultRoomMaxUsers));
    return serverDefault != 0 ? serverDefault : kRoomMaxUsers;
}

#include "context/BoundAccount.h"
#include "context/Forwarding.h"
#include "context/UserConfig.h"
#include "records/FriendData.h"

namespace {

std::atomic<GlobalData*> registeredContext{nullptr};

/// On a thread that carries out a request, the copy taken when its account was opened.
CurrentUserInfo* currentUser()
{
    return BoundAccount::isBound() ? BoundAccount::user() : callContext(&GlobalData::getCurrentUser);
}

} // namespace

void CommonFun::setGlobalData(GlobalData* context)
{
    // What was handed over to the workers is carried out while the context that it needs is still registered.
    if (registeredContext && registeredContext != context)
        GlobalData::awaitRequests();
    registeredContext = context;
}

GlobalData* CommonFun::getGlobalData()
{
    return registeredContext;
}

EnvironmentType::eEnvironmentType CommonFun::getEnvironmentType()
{
    return callContext(&GlobalData::getEnvironmentType);
}

DBConnectPool* CommonFun::getDBConnectPool()
{
    return callContext(&GlobalData::getDBConnectPool);
}

CModifyConfigFile* CommonFun::getModifyConfigFile()
{
    return callContext(&GlobalData::getModifyConfigFile);
}

UserConfig* CommonFun::getUserContext()
{
    if (BoundAccount::isBound())
        return BoundAccount::config();
    return callContext(&GlobalData::getUserConfig);
}

void CommonFun::setUserConfig(UserConfig* config)
{
    callContext(&GlobalData::setUserConfig, config);
}

QString CommonFun::getUserDataPath()
{
    return callIfPresent(getUserContext(), &UserConfig::picSubDir);
}

QString CommonFun::getMyJid()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::accountId);
}

QString CommonFun::getMyDomain()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::domain);
}

QString CommonFun::getMyUserCode()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::userCode);
}

MyProfileData CommonFun::getMyProfile()
{
    return callContext(&GlobalData::getMyProfile);
}

void CommonFun::setMyProfile(const MyProfileData& profile)
{
    callContext(&GlobalData::setMyProfile, profile);
}

QString CommonFun::getUserText1()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::text1);
}

QString CommonFun::getUserText2()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::text2);
}

bool CommonFun::getUserFlag1()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag1);
}

bool CommonFun::getUserFlag2()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag2);
}

bool CommonFun::getUserFlag3()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag3);
}

bool CommonFun::getUserFlag4()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag4);
}

bool CommonFun::getUserFlag5()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag5);
}

bool CommonFun::getUserFlag6()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag6);
}

bool CommonFun::getUserFlag7()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag7);
}

bool CommonFun::getUserFlag8()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag8);
}

bool CommonFun::getUserFlag9()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag9);
}

bool CommonFun::getUserFlag10()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag10);
}

bool CommonFun::getUserFlag11()
{
    return callIfPresent(currentUser(), &CurrentUserInfo::flag11);
}

void CommonFun::setUserText1(const QString& text)
{
    if (CurrentUserInfo* user = currentUser())
        user->text1 = text;
}

void CommonFun::setUserFlag9(bool flag)
{
    if (CurrentUserInfo* user = currentUser())
        user->flag9 = flag;
}

void CommonFun::setUserFlag10(bool flag)
{
    if (CurrentUserInfo* user = currentUser())
        user->flag10 = flag;
}

bool CommonFun::hasIntKeyName(int codePoint)
{
    return callContext(&GlobalData::getEmojiTextMap).contains(codePoint);
}

QString CommonFun::getIntKeyName(int codePoint)
{
    return callContext(&GlobalData::getEmojiTextMap).value(codePoint);
}

bool CommonFun::hasEmojiShortcut(const QString& shortcut)
{
    return callContext(&GlobalData::getEmojiCodeMap).contains(shortcut);
}

int CommonFun::getEmojiCodePoint(const QString& shortcut)
{
    return callContext(&GlobalData::getEmojiCodeMap).value(shortcut);
}

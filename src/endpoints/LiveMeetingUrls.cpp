#include "endpoints/Hosts.h"
#include "endpoints/Paths.h"
#include "endpoints/ServiceUrl.h"

#include <QHash>

using namespace endpoints;

namespace {

/// An action of the messaging service. Callers spell the keys as they stand here, mistakes included.
struct Action
{
    const char* key;
    const Literals& schemes;
    Path path;
};

constexpr Action kActions[] = {
    {"LIVE_CREATE_ROOM", PPPP, "/center/livev2/create.do"},
    {"LIVE_INVITE_NEW_MEMBER", PPPP, "/center/livev2/invite.do"},
    {"LIVE_JOIN_LIVE_ROOM", PPPP, "/center/livev2/join.do"},
    {"LIVE_EXIT_LIVE_ROOM", PPPP, "/center/livev2/exit.do"},
    {"LIVE_DISMISS_LIVE_ROOM", PPPP, "/center/livev2/dismiss.do"},
    {"LIVE_LOCK_LIVE_ROOM", PPPP, "/center/livev2/lock.do"},
    {"LIVE_TRANSFER_OWNER", PPPP, "/center/livev2/transferOwner.do"},
    {"LIVE_CHANGE_SPEAKER", PPPP, "/center/livev2/changeSpeaker.do"},
    {"LIVE_CHANGE_MUTE", PPPP, "/center/livev2/changeMute.do"},
    {"LIVE_APPLY_SPEAKER", PPPP, "/center/livev2/applySpeak.do"},
    {"LIVE_START_PUSH", PPPP, "/center/livev2/startPush.do"},
    {"LIVE_GET_LIVE_INFO", PPPP, "/center/livev2/getLiveInfo.do"},
    {"LIVE_SEARCH_MEMBER", PPPP, "/center/livev2/searchMember.do"},
    {"LIVE_GET_MEMBERS", PPPP, "/center/livev2/getLiveRoomMembers.do"},
    {"LIVE_INVITE_ROOM_MEMBER", PPPP, "/center/livev2/inviteRoomMembers.do"},
    {"LIVE_PRE_PUSH_URL", PPPP, "/center/livev2/getTestPushUrl.do"},
    {"LIVE_CHANGE_SETTING_URL", PPPP, "/center/livev2/changeLiveSetting.do"},
    {"LIVE_GET_PUSH_URL", PPPP, "/center/livev2/getPushUrl.do"},
    {"LIVE_GET_LIVE_STATUS", PPPP, "/center/livev2/getLiveStatus.do"},
    {"LIVE_GET_PERMISSION_INFO", PPPP, "/center/livev2/getPermissionInfo.do"},
    {"LIVE_GIVE_REWARD", PPPP, "/center/livev2/giveReward.do"},
    {"LIVE_GIVE_LIKE", PPPP, "/center/livev2/giveLike.do"},
    {"LIVE_GET_REWARD_SUMMARY", PPPP, "/center/livev2/getRewardSummary.do"},
    {"LIVE_GET_MEMBER_REWARD_SUMMARY", PPPP, "/center/livev2/getMemberRewardInfo.do"},
    {"LIVE_READ_HISTORY_MESSAGE", PPPP, "/center/livev2/getHistoryMessage.do"},
    {"LIVE_SEND_MESSAGE", PPPP, "/center/livev2/sendMessage.do"},
    {"LIVE_UPLOAD_PUSH_STATUS", PPPP, "/center/livev2/uploadPushStatus.do"},
    {"LIVE_UPDATE_PRE_LIVE", SPPP, "/center/live/book/updatePreLive.do"},
    {"LIVE_CREATE_PRE_LIVE", SPPP, "/center/live/book/createPreLive.do"},
    {"LIVE_GET_PRELIVE_INFO", PPPP, "/center/live/book/getPreLiveInfo.do"},
    {"LIVE_CANCEL_PRE_LIVE", PPPP, "/center/live/book/cancelPreLive.do"},
    {"LIVE_START_PRELIVE_ROOM", PPPP, "/center/live/book/startPreLiveRoom.do"},
    {"LIVE_GET_SHARE_LINK", PPPP, "/center/live/book/getShareLink.do"},
    {"LIVE_GET_SHARE_QRCODE", PPPP, "/center/live/book/getShareQrCode.do"},
    {"LIVE_GET_INVITE_MEMBER", PPPP, "/center/live/book/getLiveRoomInviteMember.do"},
    {"LIVE_GET_LINKINFO", PPPP, "/center/live/book/getLinkInfo.do"},
    {"LIVE_ASK_QUESTION", SPPP, "/center/livev2/askQuestion.do"},
    {"LIVE_ANSER_QUESTION", SPPP, "/center/livev2/answerQuestion.do"},
    {"LIVE_QUERY_QA", SPPP, "/center/livev2/queryQA.do"},
    {"LIVE_QA_RECORD", SPPP, "/center/vc/getVideoRoomQARecord.do"},

    {"MEETING_READ_HISTORY_MESSAGE", PPPP, "/center/meeting/getHistoryMessage.do"},
    {"MEETING_UPDATE_PRE_MEETING", PPPP, "/center/meeting/book/updatePreMeeting.do"},
    {"MEETING_GET_PREMEETING_INFO", PPPP, "/center/meeting/book/getPreMeetingInfo.do"},
    {"MEETING_CANCEL_PRE_MEETING", PPPP, "/center/meeting/book/cancelPreMeeting.do"},
    {"MEETING_START_PREMEETING_ROOM", PPPP, "/center/meeting/book/startPreMeetingRoom.do"},
    {"MEETING_GET_SHARE_LINK", PPPP, meetingShareLinkPath},
    {"MEETING_GET_SHARE_QRCODE", PPPP, "/center/meeting/book/getShareQrCode.do"},
    {"MEETING_GET_INVITE_MEMBER", PPPP, "/center/meeting/book/getMeetingRoomInviteMember.do"},
    {"MEETING_GET_LINKINFO", PPPP, "/center/meeting/book/getLinkInfo.do"},
    {"MEETING_CREATE_PRE_MEETING", SPPP, "/center/meeting/book/createPreMeeting.do"},
    {"MEETING_MEETING_TOLIVE", SPPP, "/center/meeting/transferToLive.do"},
    {"MEETING_NOTIFY_START_MEETING_TOLIVE", SPPP, "/center/meeting/notifyMeetingMembersLiveStart.do"},
    {"MEETING_GETTRANSFEREDLIVE", SPPP, "/center/meeting/getTransferedLive.do"},
    {"MEETING_MODIFY_TYPEUSERLAYOUT", SPPP, "/center/meeting/modifyMeetingTypeUserLayout.do"},

    {"LARGELIVE_HASPERMISSION", SPPP, "/center/conferenceLive/hasPermission.do"},
    {"LARGELIVE_DISSMISSROOM", SPPP, "/center/conferenceLive/dismissLiveRoom.do"},
    {"LARGELIVE_CREATEROOM", SPPP, "/center/conferenceLive/createLiveRoom.do"},
    {"LARGELIVE_LIVEROOMS", SPPP, "/center/conferenceLive/v2/manager/listRooms.do"},
    {"LARGELIVEHISTORY_LIVEROOMS", SPPP, "/center/conferenceLive/v2/manager/listDismissedRooms.do"},
    {"LARGELIVE_GETLIVEINFO", SPPP, "/center/conferenceLive/v2/getLivingInfo.do"},
    {"LARGELIVE_LIVINGROOMS", SPPP, "/center/conferenceLive/v2/guest/listLivingRooms.do"},
};

QHash<QString, Texts> buildUrlsByKey()
{
    QHash<QString, Texts> urls;
    for (const Action& action : kActions)
        urls.insert(action.key, urlsOf({action.schemes, kMessaging, action.path}));
    return urls;
}

} // namespace

QString ServiceUrl::getLiveMeetingUrl(QString key)
{
    static const auto& urlsByKey = *new QHash<QString, Texts>(buildUrlsByKey());

    const auto urls = urlsByKey.constFind(key);
    return urls != urlsByKey.cend() ? urls->current() : QString();
}

// Every service address, one a row: the getter, the scheme code (Address.h), the hosts (Hosts.h) and the path, which is
// a text or a function of Paths.h. Paths are the services' own, misspellings and double slashes included; a "%1" is for
// the caller to fill in.
//
// To walk the list, define VELMORA_URL and include this file, which undefines it again. The rows whose getter takes a
// text and ignores it go to VELMORA_URL_IGNORING_ARGUMENT, if that is defined too.

#ifdef VELMORA_URL
#ifndef VELMORA_URL_IGNORING_ARGUMENT
#define VELMORA_URL_IGNORING_ARGUMENT VELMORA_URL
#endif

// clang-format off

// ---- The service centre

VELMORA_URL(getAuthUrl, SSPP, kMessaging, "/center/auth")
VELMORA_URL(getHandshakeUrl, SSPS, kMessaging, "/center/handshake.do")
VELMORA_URL(getVersionUrl, SSPS, kMessaging, "/center/version.do")

VELMORA_URL(getAgentAddAgentQuickReplyUrl, SSPS, kMessaging, "/center/agent/addAgentQuickReply.do")
VELMORA_URL(getAgentCheckUserFormAllUrl, SSPS, kMessaging, "/center/agent/checkUserFormAll.do")
VELMORA_URL(getAgentCommentAgentSessionUrl, SSPS, kMessaging, "/center/agent/commentAgentSession.do")
VELMORA_URL(getAgentDeleteAgentQuickReplyUrl, SSPS, kMessaging, "/center/agent/deleteAgentQuickReply.do")
VELMORA_URL(getAgentGetAgentFormUrl, SSPS, kMessaging, "/center/agent/getAgentForm.do")
VELMORA_URL(getAgentGetAgentQuickRepliesUrl, SSPS, kMessaging, "/center/agent/getAgentQuickReplies.do")
VELMORA_URL(getAgentGetChannelQuickRepliesUrl, SSPS, kMessaging, "/center/agent/getChannelQuickReplies.do")
VELMORA_URL(getAgentGetChannelSummaryTypeListUrl, SSPS, kMessaging, "/center/agent/getChannelSummaryTypeList.do")
VELMORA_URL(getAgentGetUserSourceUrl, SPPP, kMessaging, "/center/agent/getUserSource.do")
VELMORA_URL(getAgentReportSessionSummaryUrl, SSPS, kMessaging, "/center/agent/reportSessionSummary.do")
VELMORA_URL(getAgentUpdateAgentQuickReplyUrl, SSPS, kMessaging, "/center/agent/updateAgentQuickReply.do")

VELMORA_URL(getAgentFormCenterAgentFormCenterUrl, SPPP, kMessaging, "/center/agentFormCenter/agentFormCenter.do")

VELMORA_URL(getAtAtSessionReceiptUrl, PPPP, kMessaging, "/center/at/atSessionReceipt.do")
VELMORA_URL(getAtQueryAtMessageUrl, PPPP, kMessaging, "/center/at/queryAtMessage.do")
VELMORA_URL(getAtRemoveAtMessageUrl, PPPP, kMessaging, "/center/at/removeAtMessage.do")

VELMORA_URL(getAttentionAttentionPeopleUrl, PPPP, kMessaging, "/center/attention/attentionPeople.do")
VELMORA_URL(getAttentionAttentionSessionReceiptUrl, PPPP, kMessaging, "/center/attention/attentionSessionReceipt.do")
VELMORA_URL(getAttentionDeleteAttentionMessageUrl, PPPP, kMessaging, "/center/attention/deleteAttentionMessage.do")
VELMORA_URL(getAttentionQueryAttentionMessageUrl, PPPP, kMessaging, "/center/attention/queryAttentionMessage.do")
VELMORA_URL(getAttentionQueryAttentionPeopleUrl, PPPP, kMessaging, "/center/attention/queryAttentionPeople.do")
VELMORA_URL(getAttentionTopSessionsUrl, PPPP, kMessaging, "/center/attention/topSessions.do")

VELMORA_URL(getCauthListCAuthUrl, SSPS, kMessaging, "/center/cauth/listCAuth.do")

VELMORA_URL(getClientGetClientOpenApiListUrl, SSSS, kMessaging, "/center/client/getClientOpenApiList.do")

VELMORA_URL(getClientsettingsGetClientSettingsUrl, SSPS, kMessaging, "/center/clientsettings/getClientSettings.do")

VELMORA_URL(getClientVersionCheckUrl, SSPS, kMessaging, "/center/clientVersion/check.do")

VELMORA_URL(getCloudClearRecycleBinUrl, SSPS, kMessaging, "/center/cloud/clearRecycleBin.do")
VELMORA_URL(getCloudCreatePanFolderUrl, SSPS, kMessaging, "/center/cloud/createPanFolder.do")
VELMORA_URL(getCloudDeleteFileInRecycleBinUrl, SSPS, kMessaging, "/center/cloud/deleteFileInRecycleBin.do")
VELMORA_URL(getCloudDeletePanFileUrl, SSPS, kMessaging, "/center/cloud/deletePanFile.do")
VELMORA_URL(getCloudDumpOfflineFileUrl, SSPS, kMessaging, "/center/cloud/dumpOfflineFile.do")
VELMORA_URL(getCloudDumpPanFileUrl, SSPS, kMessaging, "/center/cloud/dumpPanFile.do")
VELMORA_URL(getCloudGetDownloadUrlUrl, SSPS, kMessaging, "/center/cloud/getDownloadUrl.do")
VELMORA_URL(getCloudGetFileListUrl, SSPS, kMessaging, "/center/cloud/getFileList.do")
VELMORA_URL(getCloudGetFileListByTypeUrl, SSPS, kMessaging, "/center/cloud/getFileListByType.do")
VELMORA_URL(getCloudGetFileListInRecycleBinUrl, SSPS, kMessaging, "/center/cloud/getFileListInRecycleBin.do")
VELMORA_URL(getCloudGetNewUploadUrlUrl, SSPS, kMessaging, "/center/cloud/getNewUploadUrl.do")
VELMORA_URL(getCloudGetPanUserUrl, SSPS, kMessaging, "/center/cloud/getPanUser.do")
VELMORA_URL(getCloudGetUserCapacityUrl, SSPS, kMessaging, "/center/cloud/getUserCapacity.do")
VELMORA_URL(getCloudRenamePanFileUrl, SSPS, kMessaging, "/center/cloud/renamePanFile.do")
VELMORA_URL(getCloudRenamePanFolderUrl, SSPS, kMessaging, "/center/cloud/renamePanFolder.do")
VELMORA_URL(getCloudReportPxossCallbackUrl, SSPS, kMessaging, "/center/cloud/reportPxossCallback.do")
VELMORA_URL(getCloudRestoreFileInRecycleBinUrl, SSPS, kMessaging, "/center/cloud/restoreFileInRecycleBin.do")
VELMORA_URL(getCloudSearchUrl, SSPS, kMessaging, "/center/cloud/search.do")
VELMORA_URL(getCloudUpdateUploadMultipartAuthUrl, SSPS, kMessaging, "/center/cloud/updateUploadMultipartAuth.do")
VELMORA_URL(getCloudUploadMultipartUrl, SSPS, kMessaging, "/center/cloud/uploadMultipart.do")
VELMORA_URL(getCloudUploadMultipartAbortUrl, SSPS, kMessaging, "/center/cloud/uploadMultipartAbort.do")
VELMORA_URL(getCloudUploadMultipartCompleteUrl, SSPS, kMessaging, "/center/cloud/uploadMultipartComplete.do")

VELMORA_URL(getCompanyAddEmployeeUrl, PPPP, kMessaging, "/center/company/addEmployee.do")
VELMORA_URL(getCompanyApplyCompanyTrustUrl, PPPP, kMessaging, "/center/company/applyCompanyTrust.do")
VELMORA_URL(getCompanyCompanyRegisterUrl, SSPS, kMessaging, "/center/company/companyRegister.do")
VELMORA_URL(getCompanyGetCompanyInfoByInviteCodeUrl, SPPS, kMessaging, "/center/company/getCompanyInfoByInviteCode.do")
VELMORA_URL(getCompanyJoinCompanyUrl, SPPS, kMessaging, "/center/company/joinCompany.do")
VELMORA_URL(getCompanyJoinCompanyAnonymousUrl, SPPS, kMessaging, "/center/company/joinCompanyAnonymous.do")
VELMORA_URL(getCompanyQueryUserJoinApplyUrl, SPPS, kMessaging, "/center/company/queryUserJoinApply.do")
VELMORA_URL(getCompanyRelieveCompanyTrustUrl, PPPP, kMessaging, "/center/company/relieveCompanyTrust.do")

VELMORA_URL(getConferenceLiveCreateLiveRoomUrl, SPPP, kMessaging, "/center/conferenceLive/createLiveRoom.do")
VELMORA_URL(getConferenceLiveDismissLiveRoomUrl, SPPP, kMessaging, "/center/conferenceLive/dismissLiveRoom.do")
VELMORA_URL(getConferenceLiveGetLiveRoomStatusUrl, SPPP, kMessaging, "/center/conferenceLive/getLiveRoomStatus.do")

VELMORA_URL(getEmojiOperateAddEmojiUrl, SSPS, kMessaging, "/center/emojiOperate/addEmoji.do")
VELMORA_URL(getEmojiOperateChangeEmojiOrderUrl, SSPS, kMessaging, "/center/emojiOperate/changeEmojiOrder.do")
VELMORA_URL(getEmojiOperateDeleteEmojiUrl, SSPS, kMessaging, "/center/emojiOperate/deleteEmoji.do")
VELMORA_URL(getEmojiOperateDownloadAllEmojiUrl, SSPS, kMessaging, "/center/emojiOperate/downloadAllEmoji.do")
VELMORA_URL(getEmojiOperateDownloadAllPromotionEmojiUrl, SSPS, kMessaging, "/center/emojiOperate/downloadAllPromotionEmoji.do")
VELMORA_URL(getEmojiOperateObtainPromotionEnableUrl, SSPS, kMessaging, "/center/emojiOperate/obtainPromotionEnable.do")

VELMORA_URL(getEmojiPacketAddEmojiPacketUrl, PPPP, kMessaging, "/center/emojiPacket/addEmojiPacket.do")
VELMORA_URL(getEmojiPacketGetEmojiPacketInfoUrl, PPPP, kMessaging, "/center/emojiPacket/getEmojiPacketInfo.do")
VELMORA_URL(getEmojiPacketGetEmojiPacketListUrl, PPPP, kMessaging, "/center/emojiPacket/getEmojiPacketList.do")
VELMORA_URL(getEmojiPacketRemoveEmojiPacketUrl, PPPP, kMessaging, "/center/emojiPacket/removeEmojiPacket.do")
VELMORA_URL(getEmojiPacketSortEmojiPacketListUrl, PPPP, kMessaging, "/center/emojiPacket/sortEmojiPacketList.do")

VELMORA_URL(getFaceidGetFaceDetectConfigUrl, SSPS, kMessaging, "/center/faceid/getFaceDetectConfig.do")

VELMORA_URL(getFavoritesAddFavoriteUrl, SSPS, kMessaging, "/center/favorites/addFavorite.do")
VELMORA_URL(getFavoritesGetFavoriteListUrl, SSPS, kMessaging, "/center/favorites/getFavoriteList.do")
VELMORA_URL(getFavoritesRemoveFavoriteUrl, SSPS, kMessaging, "/center/favorites/removeFavorite.do")

VELMORA_URL(getFriendAddFriendRequestUrl, SSPS, kMessaging, "/center/friend/addFriendRequest.do")
VELMORA_URL(getFriendConfirmAddFriendUrl, SSPS, kMessaging, "/center/friend/confirmAddFriend.do")
VELMORA_URL(getFriendCreateFriendGroupUrl, SSPS, kMessaging, "/center/friend/createFriendGroup.do")
VELMORA_URL(getFriendGetFriendListUrl, SSPS, kMessaging, "/center/friend/getFriendList.do")
VELMORA_URL(getFriendGetRequestStatusUrl, SSPS, kMessaging, "/center/friend/getRequestStatus.do")
VELMORA_URL(getFriendMoveFriendItemUrl, SSPS, kMessaging, "/center/friend/moveFriendItem.do")
VELMORA_URL(getFriendRemoveFriendUrl, SSPS, kMessaging, "/center/friend/removeFriend.do")
VELMORA_URL(getFriendRemoveFriendGroupUrl, SSPS, kMessaging, "/center/friend/removeFriendGroup.do")
VELMORA_URL(getFriendRenameFriendGroupUrl, SSPS, kMessaging, "/center/friend/renameFriendGroup.do")
VELMORA_URL(getFriendSearchUrl, SSPS, kMessaging, "/center/friend/search.do")
VELMORA_URL(getFriendSearchUserUrl, SSPS, kMessaging, "/center/friend/searchUser.do")

VELMORA_URL(getGroupshareDeleteFileUrl, SSPS, kMessaging, "/center/groupshare/deleteFile.do")
VELMORA_URL(getGroupshareGetFileListUrl, SSPS, kMessaging, "/center/groupshare/getFileList.do")
VELMORA_URL(getGroupshareShareUrl, SSPS, kMessaging, "/center/groupshare/share.do")

VELMORA_URL(getIappGetAppInfoUrl, SSPS, kMessaging, "/center/iapp/getAppInfo.do")
VELMORA_URL(getIappListAppsUrl, SSPS, kMessaging, "/center/iapp/listApps.do")
VELMORA_URL(getIappMyAppsByPCUrl, SSPS, kMessaging, "/center/iapp/myAppsByPC.do")
VELMORA_URL(getIappSubAppUrl, SSPS, kMessaging, "/center/iapp/subApp.do")
VELMORA_URL(getIappSubmitIappStatLoggerUrl, SSPS, kMessaging, "/center/iapp/submitIappStatLogger.do")
VELMORA_URL(getIappUnsubAppUrl, SSPS, kMessaging, "/center/iapp/unsubApp.do")

VELMORA_URL(getImDownloadObjectUrl, SSPS, kMessaging, "/center/im/downloadObject.do")
VELMORA_URL(getImFileForwardUrl, SSPS, kMessaging, "/center/im/fileForward.do")
VELMORA_URL(getImGetObjectIdUrl, SSPS, kMessaging, "/center/im/getObjectId.do")
VELMORA_URL(getImPxossCallbackUrl, SSPS, kMessaging, "/center/im/pxossCallback.do")
VELMORA_URL(getImQueryFileStatusUrl, SSPS, kMessaging, "/center/im/queryFileStatus.do")
VELMORA_URL(getImRecallUrl, SSPS, kMessaging, "/center/im/recall.do")
VELMORA_URL(getImSuggestUrl, SSPS, kMessaging, "/center/im/suggest.do")
VELMORA_URL(getImTransAttachByEmailUrl, SSPS, kMessaging, "/center/im/transAttachByEmail.do")
VELMORA_URL(getImUpdateUploadMultipartAuthUrl, SSPS, kMessaging, "/center/im/updateUploadMultipartAuth.do")
VELMORA_URL(getImUploadEmojiFileUrl, SSPS, kMessaging, "/center/im/uploadEmojiFile.do")
VELMORA_URL(getImUploadFileUrl, SSPS, kMessaging, "/center/im/uploadFile.do")
VELMORA_URL(getImUploadMultipartUrl, SSPS, kMessaging, "/center/im/uploadMultipart.do")
VELMORA_URL(getImUploadMultipartAbortUrl, SSPS, kMessaging, "/center/im/uploadMultipartAbort.do")
VELMORA_URL(getImUploadMultipartCompleteUrl, SSPS, kMessaging, "/center/im/uploadMultipartComplete.do")

VELMORA_URL(getImscreenGetScreenCodeUrl, SPPP, kMessaging, "/center/imscreen/getScreenCode.do")
VELMORA_URL(getImscreenGetScreenMeetingListUrl, SPPP, kMessaging, "/center/imscreen/getScreenMeetingList.do")

VELMORA_URL(getIsrvApplymsgConfirmApplyUrl, SSPS, kMessaging, "/center/isrv/applymsg/confirmApply.do")
VELMORA_URL(getIsrvApplymsgQueryApplyStatusUrl, SSPS, kMessaging, "/center/isrv/applymsg/queryApplyStatus.do")
VELMORA_URL(getIsrvGetIsrvByCodesUrl, SSPS, kMessaging, "/center/isrv/getIsrvByCodes.do")
VELMORA_URL(getIsrvGetIsrvInfoUrl, SSPS, kMessaging, "/center/isrv/getIsrvInfo.do")
VELMORA_URL(getIsrvListIsrvUrl, SSPS, kMessaging, "/center/isrv/listIsrv.do")
VELMORA_URL(getIsrvMyIsrvUrl, SSPS, kMessaging, "/center/isrv/myIsrv.do")

VELMORA_URL(getIsrvHisPcMsgUrl, SSPS, kMessaging, "/center/isrvHis/pcMsg.do")

VELMORA_URL(getLabelGetUserLabelUrl, SPPS, kMessaging, "/center/label/getUserLabel.do")

VELMORA_URL(getLaterCreateUrl, PPPP, kMessaging, "/center/later/create.do")
VELMORA_URL(getLaterGetUserLaterInfoUrl, PPPP, kMessaging, "/center/later/getUserLaterInfo.do")
VELMORA_URL(getLaterGetUserLaterListUrl, PPPP, kMessaging, "/center/later/getUserLaterList.do")
VELMORA_URL(getLaterQueryUrl, PPPP, kMessaging, "/center/later/query.do")
VELMORA_URL(getLaterQueryByContentUrl, PPPP, kMessaging, "/center/later/queryByContent.do")
VELMORA_URL(getLaterRemoveUrl, PPPP, kMessaging, "/center/later/remove.do")
VELMORA_URL(getLaterUpdateUrl, PPPP, kMessaging, "/center/later/update.do")
VELMORA_URL(getLaterUpdateUserReceiptUrl, PPPP, kMessaging, "/center/later/updateUserReceipt.do")

VELMORA_URL(getLiveChangePushUrl, SPPP, kMessaging, "/center/live/changePush.do")
VELMORA_URL(getLiveJoinUrl, SSPS, kMessaging, "/center/live/join")

VELMORA_URL(getLivev2ChangeLiveReplayDateUrl, SPPP, kMessaging, "/center/livev2/changeLiveReplayDate.do")
VELMORA_URL(getLivev2ChangeLiveReplayEnableUrl, SPPP, kMessaging, "/center/livev2/changeLiveReplayEnable.do")
VELMORA_URL(getLivev2GetLiveReplayListUrl, SPPP, kMessaging, "/center/livev2/getLiveReplayList.do")
VELMORA_URL(getLivev2UploadReplayUrl, SPPP, kMessaging, "/center/livev2/uploadReplay.do?roomId=%1")

VELMORA_URL(getLogAddCrashLogUrl, SSPS, kMessaging, "/center/log/addCrashLog.do")

VELMORA_URL(getLoginChangepwdUrl, SSPS, kMessaging, "/center/login/changepwd.do")

VELMORA_URL(getLrGetLargeRoomMembersUrl, SPPP, kMessaging, "/center/lr/getLargeRoomMembers.do")
VELMORA_URL(getLrGetLargeRoomUsersUrl, SPPP, kMessaging, "/center/lr/getLargeRoomUsers.do")
VELMORA_URL(getLrModifyGroupVcardNameUrl, SPPP, kMessaging, "/center/lr/modifyGroupVcardName.do")
VELMORA_URL(getLrSearchMemberUrl, SPPP, kMessaging, "/center/lr/searchMember.do")

VELMORA_URL(getMedalGetAllMedalsByPageUrl, SSSS, kMessaging, "/center/medal/getAllMedalsByPage.do")
VELMORA_URL(getMedalGetConfigShowMedalsUrl, SSSS, kMessaging, "/center/medal/getConfigShowMedals.do")

VELMORA_URL(getMeetingGetMeetingInfoByNumberUrl, SSPS, kMessaging, "/center/meeting/getMeetingInfoByNumber.do")
VELMORA_URL(getMeetingJoinUrl, SSPS, kMessaging, "/center/meeting/join")

VELMORA_URL(getMessageCheckMessageStatusListUrl, SPPP, kMessaging, "/center/message/checkMessageStatusList.do")
VELMORA_URL(getMessageCheckStatusUrl, SSPS, kMessaging, "/center/message/checkStatus.do")
VELMORA_URL(getMessageDeleteUrl, SSPS, kMessaging, "/center/message/delete.do")
VELMORA_URL(getMessageDeleteBySeqListUrl, SSPS, kMessaging, "/center/message/deleteBySeqList.do")
VELMORA_URL(getMessageDeleteByTimeUrl, SSPS, kMessaging, "/center/message/deleteByTime.do")
VELMORA_URL(getMessageSearchByIdUrl, SSPS, kMessaging, "/center/message/searchById.do")

VELMORA_URL(getMobileChangeNumberUrl, SSPS, kMessaging, "/center/mobile/changeNumber.do")
VELMORA_URL(getMobileVerifyPasswordUrl, SSPS, kMessaging, "/center/mobile/verifyPassword.do")

VELMORA_URL(getMsgReportReportMsgUrl, SSPS, kMessaging, "/center/msgReport/reportMsg.do")

VELMORA_URL(getNoticeGetCountUrl, SSPS, kMessaging, "/center/notice/getCount.do")
VELMORA_URL(getNoticeGetListUrl, SSPS, kMessaging, "/center/notice/getList.do")

VELMORA_URL(getOrganizationGetOrgAndEmpUrl, SSPS, kMessaging, "/center/organization/getOrgAndEmp.do")
VELMORA_URL(getOrganizationGetPCLocationUrl, SSPS, kMessaging, "/center/organization/getPCLocation.do")

VELMORA_URL(getPullblackAddSessionBlackListUrl, SPPP, kMessaging, "/center/pullblack/addSessionBlackList.do")
VELMORA_URL(getPullblackDelSessionBlackListUrl, SPPP, kMessaging, "/center/pullblack/delSessionBlackList.do")
VELMORA_URL(getPullblackGetSessionBlackListUrl, SPPP, kMessaging, "/center/pullblack/getSessionBlackList.do")

VELMORA_URL(getQrGetRoomQrCodeUrl, SSPS, kMessaging, "/center/qr/getRoomQrCode.do")

VELMORA_URL(getReminderGetReminderUrl, SSPS, kMessaging, "/center/reminder/getReminder.do")

VELMORA_URL(getRoomQuitRecordsUrl, SSPS, kMessaging, "/center/room/quitRecords.do")

VELMORA_URL(getRosterCreateRosterGroupUrl, SSPS, kMessaging, "/center/roster/createRosterGroup.do")
VELMORA_URL(getRosterCreateRosterItemUrl, SSPS, kMessaging, "/center/roster/createRosterItem.do")
VELMORA_URL(getRosterGetRosterUrl, SSPS, kMessaging, "/center/roster/getRoster.do")
VELMORA_URL(getRosterMoveRosterItemUrl, SSPS, kMessaging, "/center/roster/moveRosterItem.do")
VELMORA_URL_IGNORING_ARGUMENT(getRosterRemoveRosterGroupUrl, SSPS, kMessaging, "/center/roster/removeRosterGroup.do")
VELMORA_URL_IGNORING_ARGUMENT(getRosterRemoveRosterItemUrl, SSPS, kMessaging, "/center/roster/removeRosterItem.do")
VELMORA_URL_IGNORING_ARGUMENT(getRosterRenameRosterGroupUrl, SSPS, kMessaging, "/center/roster/renameRosterGroup.do")
VELMORA_URL(getRosterUpdateRosterItemUrl, SSPS, kMessaging, "/center/roster/updateRosterItem.do")
VELMORA_URL(getRosterBatchCreateRosterItemUrl, SSPS, kMessaging, "/center/roster//batchCreateRosterItem.do")

VELMORA_URL(getSessionSetSettingUrl, SSPS, kMessaging, "/center/session/setSetting.do")

VELMORA_URL(getSessionGroupAddSessionUrl, SSPS, kMessaging, "/center/sessionGroup/addSession.do")
VELMORA_URL(getSessionGroupBatchUpdateSessionUrl, SSPS, kMessaging, "/center/sessionGroup/batchUpdateSession.do")
VELMORA_URL(getSessionGroupCreateUrl, SSPS, kMessaging, "/center/sessionGroup/create.do")
VELMORA_URL(getSessionGroupDeleteUrl, SSPS, kMessaging, "/center/sessionGroup/delete.do")
VELMORA_URL(getSessionGroupDeleteSessionUrl, SSPS, kMessaging, "/center/sessionGroup/deleteSession.do")
VELMORA_URL(getSessionGroupTransferSessionUrl, SSPS, kMessaging, "/center/sessionGroup/transferSession.do")
VELMORA_URL(getSessionGroupUpdateUrl, SSPS, kMessaging, "/center/sessionGroup/update.do")

VELMORA_URL(getSopGetCompanyInfoUrl, SPPP, kMessaging, "/center/sop/getCompanyInfo.do")
VELMORA_URL(getSopGetSopUserUrl, SPPP, kMessaging, "/center/sop/getSopUser.do")
VELMORA_URL(getSopSearchCompanyUrl, SPPP, kMessaging, "/center/sop/searchCompany.do")
VELMORA_URL(getSopUnbindSopUserUrl, SPPP, kMessaging, "/center/sop/unbindSopUser.do")

VELMORA_URL(getStatusAddBlackListUrl, SSPS, kMessaging, "/center/status/addBlackList.do")
VELMORA_URL(getStatusAddCommentUrl, SSPS, kMessaging, "/center/status/addComment.do")
VELMORA_URL(getStatusAddPraiseUrl, SSPS, kMessaging, "/center/status/addPraise.do")
VELMORA_URL(getStatusCancelPraiseUrl, SSPS, kMessaging, "/center/status/cancelPraise.do")
VELMORA_URL(getStatusDestroyUrl, SSPS, kMessaging, "/center/status/destroy.do")
VELMORA_URL(getStatusDoEssenseUrl, SSPS, kMessaging, "/center/status/doEssense.do")
VELMORA_URL(getStatusGetCommentsUrl, SSPS, kMessaging, "/center/status/getComments.do")
VELMORA_URL(getStatusGetEssenseStatusUrl, SSPS, kMessaging, "/center/status/getEssenseStatus.do")
VELMORA_URL(getStatusGetHotStatusUrl, SSPS, kMessaging, "/center/status/getHotStatus.do")
VELMORA_URL(getStatusGetSquareLatestStatusIdUrl, SSPS, kMessaging, "/center/status/getSquareLatestStatusId.do")
VELMORA_URL(getStatusGetSquareStatusUrl, SSPS, kMessaging, "/center/status/getSquareStatus.do")
VELMORA_URL(getStatusGetStatusByTopicUrl, SSPS, kMessaging, "/center/status/getStatusByTopic.do")
VELMORA_URL(getStatusHomeTimelineUrl, SSPS, kMessaging, "/center/status/homeTimeline.do")
VELMORA_URL(getStatusLatestBatchUrl, SSPS, kMessaging, "/center/status/latestBatch.do")
VELMORA_URL(getStatusRemoveCommentUrl, SSPS, kMessaging, "/center/status/removeComment.do")
VELMORA_URL(getStatusShowByIdUrl, SSPS, kMessaging, "/center/status/showById.do")
VELMORA_URL(getStatusTopUrl, SSPS, kMessaging, "/center/status/top.do")
VELMORA_URL(getStatusUpdateUrl, SSPS, kMessaging, "/center/status/update.do")
VELMORA_URL(getStatusUserTimelineUrl, SSPS, kMessaging, "/center/status/userTimeline.do")

VELMORA_URL(getSuggestAddSuggestUrl, SSPP, kMessaging, "/center/suggest/addSuggest.do")

VELMORA_URL(getSyncLastSessionQueryUrl, SPPS, kMessaging, "/center/syncLastSession/query.do")
VELMORA_URL(getSyncLastSessionUpdateUrl, SPPS, kMessaging, "/center/syncLastSession/update.do")

VELMORA_URL(getSysmsgComfirmApplyUrl, SPPP, kMessaging, "/center/sysmsg/comfirmApply.do")
VELMORA_URL(getSysmsgQuerySysMsgStatusUrl, SPPP, kMessaging, "/center/sysmsg/querySysMsgStatus.do")

VELMORA_URL(getTaskCreateUrl, SSPS, kMessaging, "/center/task/create.do")

VELMORA_URL(getTodoCompleteRoomToDoUrl, SSSS, kMessaging, "/center/todo/completeRoomToDo.do")
VELMORA_URL(getTodoCreateRoomToDoUrl, SSSS, kMessaging, "/center/todo/createRoomToDo.do")
VELMORA_URL(getTodoQueryRoomToDoUrl, SSSS, kMessaging, "/center/todo/queryRoomToDo.do")
VELMORA_URL(getTodoRemoveRoomToDoUrl, SSSS, kMessaging, "/center/todo/removeRoomToDo.do")
VELMORA_URL(getTodoUpdateRoomToDoUrl, SSSS, kMessaging, "/center/todo/updateRoomToDo.do")

VELMORA_URL(getTopicGetHotTopicsUrl, SSPS, kMessaging, "/center/topic/getHotTopics.do")
VELMORA_URL(getTopicListByClassifyUrl, SSPS, kMessaging, "/center/topic/listByClassify.do")
VELMORA_URL(getTopicPartakeTopicListUrl, SSPS, kMessaging, "/center/topic/partakeTopicList.do")
VELMORA_URL(getTopicQueryAdminUrl, SSPS, kMessaging, "/center/topic/queryAdmin.do")
VELMORA_URL(getTopicSearchTopicUrl, SSPS, kMessaging, "/center/topic/searchTopic.do")

VELMORA_URL(getTopicClassifyClassifyListUrl, SSPS, kMessaging, "/center/topicClassify/classifyList.do")

VELMORA_URL(getUserBatchGetPresencesUrl, SSPS, kMessaging, "/center/user/batchGetPresences.do")
VELMORA_URL(getUserCreateDefaultHeadImageUrl, SPPS, kMessaging, "/center/user/createDefaultHeadImage.do")
VELMORA_URL(getUserEditVCardUrl, SSPS, kMessaging, "/center/user/editVCard.do")
VELMORA_URL(getUserGetEmailsUrl, SSPS, kMessaging, "/center/user/getEmails.do")
VELMORA_URL(getUserGetPersonalSettingsUrl, SSPS, kMessaging, "/center/user/getPersonalSettings.do")
VELMORA_URL(getUserGetVCardUrl, SSPS, kMessaging, "/center/user/getVCard.do")
VELMORA_URL(getUserGetVCardsByMobileUrl, PPPP, kMessaging, "/center/user/getVCardsByMobile.do")
VELMORA_URL(getUserRecordUserLoginInfoUrl, SSPS, kMessaging, "/center/user/recordUserLoginInfo.do")
VELMORA_URL(getUserSearchUrl, SSPS, kMessaging, "/center/user/search.do")
VELMORA_URL(getUserSetPersonalSettingsUrl, SSPS, kMessaging, "/center/user/setPersonalSettings.do")

VELMORA_URL(getUserexperienceSubmitUrl, SSPS, kMessaging, "/center/userexperience/submit.do")

VELMORA_URL(getUserInfoAddUserLabelUrl, SSPS, kMessaging, "/center/userInfo/addUserLabel.do")
VELMORA_URL(getUserInfoConfirmUserLabelUrl, SSPS, kMessaging, "/center/userInfo/confirmUserLabel.do")
VELMORA_URL(getUserInfoDeleteUserLabelUrl, SSPS, kMessaging, "/center/userInfo/deleteUserLabel.do")
VELMORA_URL(getUserInfoGetUserLabelUrl, SSPS, kMessaging, "/center/userInfo/getUserLabel.do")

VELMORA_URL(getVcDeleteMyVideoRoomUrl, SSPS, kMessaging, "/center/vc/deleteMyVideoRoom.do")
VELMORA_URL(getVcGetMeetingJoinedRecordUrl, SSPS, kMessaging, "/center/vc/getMeetingJoinedRecord.do")
VELMORA_URL(getVcGetMyVideoRoomListUrl, SSPS, kMessaging, "/center/vc/getMyVideoRoomList.do")
VELMORA_URL(getVcGetNetworkInfoUrl, SSPP, kMessaging, "/center/vc/getNetworkInfo.do")
VELMORA_URL(getVcGetVideoRoomJoinedListUrl, SSPS, kMessaging, "/center/vc/getVideoRoomJoinedList.do")
VELMORA_URL(getVcGetVideoRoomMemberRecordUrl, SSPS, kMessaging, "/center/vc/getVideoRoomMemberRecord.do")
VELMORA_URL(getVcGetVideoRoomMessageRecordUrl, SSPS, kMessaging, "/center/vc/getVideoRoomMessageRecord.do")
VELMORA_URL(getVcGetVideoRoomRecordListUrl, SSPS, kMessaging, "/center/vc/getVideoRoomRecordList.do")

VELMORA_URL(getVoteCreateVoteUrl, SSPS, kMessaging, "/center/vote/createVote.do")
VELMORA_URL(getVoteGetVoteInfoUrl, SSPS, kMessaging, "/center/vote/getVoteInfo.do")
VELMORA_URL(getVoteGetVotelistByDetailUrl, SSPS, kMessaging, "/center/vote/getVotelistByDetail.do")
VELMORA_URL(getVoteQueryVoteStatusUrl, SSPS, kMessaging, "/center/vote/queryVoteStatus.do")
VELMORA_URL(getVoteQueryVoteUserUrl, SSPS, kMessaging, "/center/vote/queryVoteUser.do")
VELMORA_URL(getVoteRemoveVoteUrl, SSPS, kMessaging, "/center/vote/removeVote.do")
VELMORA_URL(getVoteSendVoteResultUrl, SSPS, kMessaging, "/center/vote/sendVoteResult.do")

VELMORA_URL(getVtAddVirtualTeamAdminUrl, SSPS, kMessaging, "/center/vt/addVirtualTeamAdmin.do")
VELMORA_URL(getVtAddVirtualTeamGroupUrl, SSPS, kMessaging, "/center/vt/addVirtualTeamGroup.do")
VELMORA_URL(getVtAuditVirtualTeamUrl, SSPS, kMessaging, "/center/vt/auditVirtualTeam.do")
VELMORA_URL(getVtAuditVirtualTeamDetailUrl, SSPS, kMessaging, "/center/vt/auditVirtualTeamDetail.do")
VELMORA_URL(getVtAuditVirtualTeamMemberUrl, SSPS, kMessaging, "/center/vt/auditVirtualTeamMember.do")
VELMORA_URL(getVtBatchAddVirtualTeamMemberUrl, SSPS, kMessaging, "/center/vt/batchAddVirtualTeamMember.do")
VELMORA_URL(getVtConfirmJoinVirtualTeamUrl, SSPS, kMessaging, "/center/vt/confirmJoinVirtualTeam.do")
VELMORA_URL(getVtCreateVirtualTeamUrl, SSPS, kMessaging, "/center/vt/createVirtualTeam.do")
VELMORA_URL(getVtDeleteVirtualTeamAdminUrl, SSPS, kMessaging, "/center/vt/deleteVirtualTeamAdmin.do")
VELMORA_URL(getVtDeleteVirtualTeamGroupUrl, SSPS, kMessaging, "/center/vt/deleteVirtualTeamGroup.do")
VELMORA_URL(getVtDeleteVirtualTeamMemberUrl, SSPS, kMessaging, "/center/vt/deleteVirtualTeamMember.do")
VELMORA_URL(getVtDissolveVirtualTeamUrl, SSPS, kMessaging, "/center/vt/dissolveVirtualTeam.do")
VELMORA_URL(getVtFuzzySearchVirtualTeamMemberUrl, SSPS, kMessaging, "/center/vt/fuzzySearchVirtualTeamMember.do")
VELMORA_URL(getVtGetAllVirtualTeamUrl, SSPS, kMessaging, "/center/vt/getAllVirtualTeam.do")
VELMORA_URL(getVtGetMembersUrl, SSPS, kMessaging, "/center/vt/getMembers.do")
VELMORA_URL(getVtGetPCLocationUrl, SSPS, kMessaging, "/center/vt/getPCLocation.do")
VELMORA_URL(getVtGetVirtualTeamGroupUrl, SSPS, kMessaging, "/center/vt/getVirtualTeamGroup.do")
VELMORA_URL(getVtGetVirtualTeamQrCodeUrl, SSPS, kMessaging, "/center/vt/getVirtualTeamQrCode.do")
VELMORA_URL(getVtGrantVirtualTeamAuthorityUrl, SSPS, kMessaging, "/center/vt/grantVirtualTeamAuthority.do")
VELMORA_URL(getVtInviteVirtualTeamUrl, SSPS, kMessaging, "/center/vt/inviteVirtualTeam.do")
VELMORA_URL(getVtJoinVirtualTeamStatusUrl, SSPS, kMessaging, "/center/vt/joinVirtualTeamStatus.do")
VELMORA_URL(getVtModifyVirtualTeamGroupUrl, SSPS, kMessaging, "/center/vt/modifyVirtualTeamGroup.do")
VELMORA_URL(getVtModifyVirtualTeamInfoUrl, SSPS, kMessaging, "/center/vt/modifyVirtualTeamInfo.do")
VELMORA_URL(getVtModifyVirtualTeamMemberInfoUrl, SSPS, kMessaging, "/center/vt/modifyVirtualTeamMemberInfo.do")
VELMORA_URL(getVtQueryVirtualTeamAuditLogUrl, SSPS, kMessaging, "/center/vt/queryVirtualTeamAuditLog.do")
VELMORA_URL(getVtQuitVirtualTeamUrl, SSPS, kMessaging, "/center/vt/quitVirtualTeam.do")
VELMORA_URL(getVtSearchUrl, SPPP, kMessaging, "/center/vt/search.do")
VELMORA_URL(getVtSearchMemberUrl, SSPS, kMessaging, "/center/vt/searchMember.do")
VELMORA_URL(getVtSearchMembersUrl, SSPS, kMessaging, "/center/vt/searchMembers.do")
VELMORA_URL(getVtSetVirtualTeamAdminUrl, SSPS, kMessaging, "/center/vt/setVirtualTeamAdmin.do")
VELMORA_URL(getVtTransferVirtualTeamMemberUrl, SSPS, kMessaging, "/center/vt/transferVirtualTeamMember.do")

VELMORA_URL(getWdCheckValidateUrl, SPPP, kMessaging, "/center/wd/checkValidate.do")
VELMORA_URL(getWdCopyFileUrl, SPPP, kMessaging, "/center/wd/copyFile.do")
VELMORA_URL(getWdDeleteFileUrl, SPPP, kMessaging, "/center/wd/deleteFile.do")
VELMORA_URL(getWdGetAccessUrlUrl, SPPP, kMessaging, "/center/wd/getAccessUrl.do")
VELMORA_URL(getWdGetFileListUrl, SPPP, kMessaging, "/center/wd/getFileList.do")
VELMORA_URL(getWdPxossCallbackUrl, SPPP, kMessaging, "/center/wd/pxossCallback.do")
VELMORA_URL(getWdUploadFileUrl, SPPP, kMessaging, "/center/wd/uploadFile.do")

VELMORA_URL(getWeatherGetWeatherUrl, SSPS, kMessaging, "/center/weather/getWeather.do")

VELMORA_URL(getWorkbenchCheckWorkBenchStatusUrl, SSPS, kMessaging, "/center/workbench/checkWorkBenchStatus.do")
VELMORA_URL(getWorkbenchListGroupTreeUrl, SSPS, kMessaging, "/center/workbench/listGroupTree.do")

// ---- Pages of the messaging service

VELMORA_URL(getHonorUrl, SSSS, kMessaging, "/honor/")
VELMORA_URL(getResWishUrl, SSPS, kMessaging, "/res/wish/index.html")
VELMORA_URL(getResVipStarPcUrl, PPPP, kMessaging, "/res/vipStarPc/index.html#/")
VELMORA_URL(getResRoamingMessagesUrl, SSPS, kMessaging, "/res/roaming-messages/?sessionId=%1")

// ---- Passport and single sign-on

VELMORA_URL(getPassportCheckMobileRegisterUrl, SSPS, kPassport, "/ids/checkMobileRegister")
VELMORA_URL(getPassportCheckRegisterUrl, SSPS, kPassport, "/ids/checkRegister")
VELMORA_URL(getPassportCheckSmsVerifyCodeUrl, SPPS, kPassport, "/ids/checkSmsVerifyCode")
VELMORA_URL(getPassportFrpmUpdateRecognitionUrl, SSPS, kPassport, "/ids/frpm/updateRecognition")
VELMORA_URL(getPassportGetVerifyCodeTicketUrl, SSPS, kPassport, "/ids/getVerifyCodeTicket")
VELMORA_URL(getPassportLoginUrl, SSPS, kPassport, "/ids/login")
VELMORA_URL(getPassportPersonalAccountRegisterUrl, SSPS, kPassport, "/ids/personalAccountRegister")
VELMORA_URL(getPassportPersonalAccountUnRegisterUrl, SSPS, kPassport, "/ids/personalAccountUnRegister")
VELMORA_URL(getPassportQrLoginStateProbeUrl, SSPS, kPassport, "/ids/qrLoginStateProbe")
VELMORA_URL(getPassportQrLoginUuidGenerateUrl, SSPS, kPassport, "/ids/qrLoginUuidGenerate")
VELMORA_URL(getPassportRegisterAccountUrl, SSPS, kPassport, "/ids/registerAccount")
VELMORA_URL(getPassportSendMobileVerifyCodeUrl, SSPS, kPassport, "/ids/sendMobileVerifyCode")
VELMORA_URL(getPassportSendSmsVerifyCodeUrl, SSPS, kPassport, "/ids/sendSmsVerifyCode")
VELMORA_URL(getPassportSetPasswordUrl, SSPS, kPassport, "/ids/setPassword")
VELMORA_URL(getPassportSuperTicketUrl, SSPS, kPassport, "/ids/superTicket")
VELMORA_URL(getPassportToEditPwdUrl, SSPS, kPassport, "/ids/toEditPwd")
VELMORA_URL(getPassportToResetPwdUrl, SSPS, kPassport, "/ids/toResetPwd")

VELMORA_URL(getSsoLoginUrl, SSPS, kSsoWithoutSit, "/ids/login")
VELMORA_URL(getSsoNeedVerifyCodeUrl, SSPS, kSsoWithoutSit, "/ids/needVerifyCode")
VELMORA_URL(getSsoOauth20AuthorizeUrl, SSPS, kSsoWithoutSit, "/ids/oauth20/authorize")

// ---- Signing in to another web application

VELMORA_URL(getWorkPlatformLoginUrl, SSPS, kPassportOfWorkPlatform, workPlatformLoginPath)
VELMORA_URL(getCustomerServicePlatformLoginUrl, SSPS, kPassport, customerServicePlatformLoginPath)
VELMORA_URL(getAdminConsoleOrgLoginUrl, SSPS, kPassport, adminConsoleOrgLoginPath)
VELMORA_URL(getAdminConsoleLoginUrl, SSPS, kPassport, adminConsoleLoginPath)
VELMORA_URL(getHonorSiteLoginUrl, SSSS, kPassportOfHonorSite, honorSiteLoginPath)
VELMORA_URL(getMailComposeLoginUrl, SSPS, kPassport, mailComposeLoginPath)
VELMORA_URL(getMailLoginUrl, SSPS, kPassport, mailLoginPath)
VELMORA_URL(getMobilePassportBindLoginUrl, SSPS, kMobilePassport, mobilePassportBindLoginPath)
VELMORA_URL(getDesignToolSendToLoginUrl, SPPS, kPassportOfDesignTool, designToolSendToLoginPath)

// ---- Work bench and portal

VELMORA_URL(getWorkbenchAdminAddAppUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/addApp.do")
VELMORA_URL(getWorkbenchAdminAddPopularAppUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/addPopularApp.do")
VELMORA_URL(getWorkbenchAdminExpandGroupUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/expandGroup.do")
VELMORA_URL(getWorkbenchAdminGetAppInfoUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getAppInfo.do")
VELMORA_URL(getWorkbenchAdminGetEventInfoUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getEventInfo.do")
VELMORA_URL(getWorkbenchAdminGetIntellectRecommendAppListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getIntellectRecommendAppList.do")
VELMORA_URL(getWorkbenchAdminGetPopularAppListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getPopularAppList.do")
VELMORA_URL(getWorkbenchAdminGetRecommendedAppListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getRecommendedAppList.do")
VELMORA_URL(getWorkbenchAdminGetRoleListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getRoleList.do")
VELMORA_URL(getWorkbenchAdminGetTaskAppListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/getTaskAppList.do")
VELMORA_URL(getWorkbenchAdminListAppCenterTreeUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/listAppCenterTree.do")
VELMORA_URL(getWorkbenchAdminListAppsInCenterUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/listAppsInCenter.do")
VELMORA_URL(getWorkbenchAdminMyAppsByGroupUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/myAppsByGroup.do")
VELMORA_URL(getWorkbenchAdminRemoveAppUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/removeApp.do")
VELMORA_URL(getWorkbenchAdminRemovePopularAppUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/removePopularApp.do")
VELMORA_URL(getWorkbenchAdminSavePopularAppListUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/savePopularAppList.do")
VELMORA_URL(getWorkbenchAdminSearchAppByNameUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/workbench/searchAppByName.do")
VELMORA_URL(getWorkbenchAdminFlowsGetWorkBenchAgencyInfoUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/flows/getWorkBenchAgencyInfo.do")
VELMORA_URL(getWorkbenchAdminFlowsSubmitApproveProcessUrl, SSSS, kWorkbenchAdmin, "/mdmobile-admin/flows/submitApproveProcess.do")

VELMORA_URL(getPortalHomeUrl, SPPP, kPortal, "/ewpMobile/index.html#/portal")
VELMORA_URL(getPortalGetFavouriteUrl, PPPP, kPortal, "/ewpMobile/md/favourite/getFavourite")
VELMORA_URL(getPortalMenuUrl, PPPP, kPortal, "/ewpMobile/menu/index.html#/portal")
VELMORA_URL(getPortalMenuSearchUrl, PPPP, kPortal, "/ewpMobile/menu/index.html#/search")
VELMORA_URL(getPortalAdminMyMenuFunctionUrl, PPPP, kPortalAdmin, "/ewpMobileAdmin/myMenu/function")
VELMORA_URL(getPortalAdminMyMenuMyZtreeUrl, PPPP, kPortalAdmin, "/ewpMobileAdmin/myMenu/myZtree")
VELMORA_URL(getPortalAdminMyMenuRoleListUrl, PPPP, kPortalAdmin, "/ewpMobileAdmin/myMenu/roleList")

// ---- Monitoring and beacons

VELMORA_URL(getMonitorClickLogUrl, SSPS, kMonitoring, "/monitor-web/log/clickLog.do")
VELMORA_URL(getMonitorSubmitLogUrl, SSPP, kMonitoring, "/monitor-web/log/submitLog.do")
VELMORA_URL(getMonitorSubmitLogAnonymousUrl, SSPP, kMonitoring, "/monitor-web/log/submitLogAnonymous.do")
VELMORA_URL(getBeaconPerfUrl, SSPS, kBeacon, "/perfSDK.gif")
VELMORA_URL(getBeaconCrashUrl, SSPS, kBeacon, "/crashSDK.gif")
VELMORA_URL(getBeaconCustomUrl, SSPS, kBeacon, "/customSDK.gif")
VELMORA_URL(getBeaconBusinessErrorUrl, SSPS, kBeacon, "/businessErrorSDK4Json.gif")
VELMORA_URL(getBeaconHttpSamplingUrl, SSPS, kSamplingBeacon, "/httpSampling.gif")

// ---- Other services

VELMORA_URL(getFaceRecognitionCompareInGroupUrl, PPPP, kFaceRecognition, "/frpm/recognition/compareingroup.do")
VELMORA_URL(getFaceRecognitionFindPersonUrl, PPPP, kFaceRecognition, "/frpm/recognition/findperson.do")
VELMORA_URL(getCalendarMainUrl, SSPS, kCalendar, "/#/main")
VELMORA_URL(getCalendarNewCalendarForPcUrl, SSPP, kCalendar, newCalendarPath)
VELMORA_URL(getClientWebCaptchaUrl, PPPP, kClientWeb, "/pclogin/CaptchaPlatformIndex.html")
VELMORA_URL(getClientWebDownloadUrl, SPPP, kClientWebWithoutPrexg, "/qldownload.html")
VELMORA_URL(getClientWebPluginUpdatesUrl, SSPS, kClientWebOfPrd, "/updates/PC/plugin")
VELMORA_URL(getAdminConsoleUrl, SPPP, kAdminConsole, "/eadmin-web")
VELMORA_URL(getVerifyCodeImageUrl, SSPS, kVerifyCode, "/vcs/imageCode.htm")
VELMORA_URL(getObjectStoragePortalUrl, PPPP, kObjectStorageOfPrd, "/quenlo/im_portal")
VELMORA_URL(getObjectStorageFixedObjectUrl, SSPS, kObjectStorage, fixedObjectPath)
VELMORA_URL(getDesignToolCopyToUrl, PPPP, kDesignTool, "/#/im/copyto")
VELMORA_URL(getDesignToolUrl, SPPP, kDesignToolWithoutPrexg, designToolRootPath)
VELMORA_URL_IGNORING_ARGUMENT(getOaSiteUrl, SSPS, kOaSite, "")

// clang-format on

#undef VELMORA_URL_IGNORING_ARGUMENT
#undef VELMORA_URL
#endif

#pragma once

#include "records/EmptyText.h"

#include <QList>
#include <QMap>
#include <QString>

namespace Json {
class Value;
}

/// A work group of a customer-service channel: a row of cs_workgroup.
struct ChannelItem
{
    QString workgroupId = emptyText();
    QString channelId = emptyText();
    QString workgroupName = emptyText();
    QString welcome = emptyText();
    int workgroupState = -2; ///< Carried for the host; not stored.
};

/// A customer-service channel: a row of cs_channel, with its work groups.
struct CSChannelData
{
    QString channelId = emptyText();
    QString channelName = emptyText();
    QString photoName = emptyText();
    QString welcome = emptyText();
    QList<ChannelItem> workgroups;
    int status = 0;
    bool allowClose = false;
    qint64 version = 0;
    bool allowOpen = false;
    bool isAgentFormExist = false;
    bool isEnableRobot = false;
    QString namePY = emptyText();
    QString robotNickName = emptyText();
    QString robotICon = emptyText();

    void setPhotoName(const QString& name) { photoName = name; }

    /// Replaces every field from an agent configuration, and sets status to 1. A value of the wrong type reads as
    /// absent.
    void fromAgentJson(const Json::Value& configuration);
};

/// The picture to load for a customer-service icon: the default customer icon for an empty name and for its own path,
/// else the name's avatar.
QString customerIconPath(const QString& name);

/// A template for the summary of a conversation, or a group of them: a row of cs_chatsummary.
struct ChatSummaryData
{
    QString chatsumId = emptyText();
    bool chatsumIsGrp = false;
    QString chatsumName = emptyText();
    QString chatsumCont = emptyText();
    QString chatsumPId = emptyText(); ///< The id of the parent group.
};

/// A quick reply, or a group of them: a row of cs_quikrply or cs_channelquikrply.
struct CstSrvQukRplyData
{
    QString quikrplyId = emptyText();
    bool quikrplyIsGrp = false;
    QString quikrplyName = emptyText();
    QString quikrplyCont = emptyText();
    QString quikrplyPId = emptyText(); ///< The id of the parent group.
};

/// An agent's sign-in status by work group, which only the host fills and reads.
struct SignWorkGroupStatusData
{
    QString signText;
    QMap<QString, int> statusMap;
};

#pragma once

#include "records/EmptyText.h"

#include <QString>

#include <array>

/// A recent chat or an open session: a row of latestfriendnew or unclosesession.
struct DBFriendData
{
    QString displayname = emptyText(); ///< Filled only by the search by name.
    QString jid = emptyText();
    QString icon = emptyText(); ///< Filled only by the search by name.
    QString time = emptyText(); ///< The time of the last message.
    QString lastcontent = emptyText();
    QString displayTime;
    bool issystemnotice = false;
    QString appkey = emptyText();
    bool isTop = false;
    bool isFold = false;   ///< Folded into the entry of the service accounts.
    QString attachGroupId; ///< The session group that the session is in.
    bool isCustomerService = false;
    QString customerServiceJid;
    bool isGroup = false; ///< The row stands for a session group.

    /// Carried for the host; not stored.
    struct Host
    {
        std::array<QString, 2> texts{emptyText(), emptyText()};
    } host;
};

#pragma once

// The message row, which the chat tables, the legacy table and the agent's tables share.

#include <QString>

#include <vector>

inline constexpr char kMessageColumns[] =
    "id VARCHAR(20) PRIMARY KEY, jid VARCHAR(100), unique_jid VARCHAR(100), sender VARCHAR(100), "
    "time VARCHAR(100), content TEXT, true_content TEXT, message_flag VARCHAR(20), "
    "title_color VARCHAR(20), message_type INT, receivetime VARCHAR(100), readed INT, "
    "senderJid VARCHAR(100), ztime VARCHAR(100), msgStatus VARCHAR(20), burnFlag VARCHAR(10), "
    "messageid VARCHAR(100), videoRotate VARCHAR(5), extension1 VARCHAR(100), "
    "extension2 VARCHAR(100), extension3 VARCHAR(20), atlist TEXT, sequenceId INT64, "
    "picSubDir VARCHAR(10), bIsSecurity INT";

/// The columns that an older table of the agent's may lack.
inline const std::vector<const char*> kAgentMessageUpgrades{"picSubDir VARCHAR(10)", "bIsSecurity INT"};

/// The start of a SELECT of whole rows, in stored order; a table's name follows it.
inline const QString MSG_SELECT_COLUMNS =
    "SELECT id, jid, unique_jid, sender, time, content, true_content, message_flag, title_color, "
    "message_type, receivetime, readed, senderJid, ztime, msgStatus, burnFlag, messageid, "
    "videoRotate, extension1, extension2, extension3, atlist, sequenceId, picSubDir, "
    "bIsSecurity FROM ";

/// The same for a legacy table, whose rows it gives the shape of a chat table's: bare ids in place of full ones.
inline const QString MSG_SELECT_COLUMNS_BARE_JID =
    "SELECT id, replace(jid,'@im','') as jid, replace(unique_jid,jid,'') as unique_jid, sender, "
    "time, content, true_content, message_flag, title_color, message_type, receivetime, readed, "
    "replace(senderJid,'@im','') as senderJid, ztime, msgStatus, burnFlag, messageid, videoRotate, "
    "extension1, extension2, extension3, atlist, sequenceId, picSubDir, bIsSecurity FROM ";

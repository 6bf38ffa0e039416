#pragma once

#include <QObject>
#include <QString>

// Log level names
inline const QString LOG_LEVEL_FATAL = QStringLiteral("FATAL");
inline const QString LOG_LEVEL_ERROR = QStringLiteral("ERROR");
inline const QString LOG_LEVEL_WARN = QStringLiteral("WARN");
inline const QString LOG_LEVEL_INFO = QStringLiteral("INFO");
inline const QString LOG_LEVEL_DEBUG = QStringLiteral("DEBUG");
inline const QString LOG_LEVEL_TRACE = QStringLiteral("TRACE");

// Separators
inline const QString SEPARATOR_AMPERSAND = QStringLiteral("&");
inline const QString SEPARATOR_BAR = QStringLiteral("|");
inline const QString SEPARATOR_HASH_AT = QStringLiteral("#@#");
inline const QString SEPARATOR_HASH_DOLLAR = QStringLiteral("#$#");

// Display names of the system contact groups. They are translated once, at load: a later translator changes nothing.
inline const QString GROUP_NAME_SERVICE = QObject::tr("service");
inline const QString GROUP_NAME_FREQUENT_CONTACTS_1 = QObject::tr("groupNameFrequenceContacters");
inline const QString GROUP_NAME_FREQUENT_CONTACTS_2 = QObject::tr("groupNameFrequenceContacters");
inline const QString GROUP_NAME_ROOM_NOTICE = QObject::tr("groupNameRoomNotice");
inline const QString GROUP_NAME_CONF_NOTICE = QObject::tr("groupNameconfNotice");
inline const QString GROUP_NAME_NEW_FRIEND = QObject::tr("groupNameNewFriend");
inline const QString GROUP_NAME_SYSTEM_NOTICE = QObject::tr("systemNotice");
inline const QString GROUP_NAME_LIVE_CONF_NOTICE = QObject::tr("liveConfNotice");
inline const QString GROUP_NAME_MUC_NOTICE = QObject::tr("mucnotice");
inline const QString GROUP_NAME_MUC_DEALT_WITH = QObject::tr("mucDealtWith");

// Result words
inline const QString RESULT_EMPTY = QStringLiteral("empty");
inline const QString RESULT_SUCCESS = QStringLiteral("success");
inline const QString RESULT_ERROR = QStringLiteral("error");
inline const QString RESULT_INFO = QStringLiteral("info");
inline const QString RESULT_WARNING = QStringLiteral("warning");

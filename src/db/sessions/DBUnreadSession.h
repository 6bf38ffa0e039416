#pragma once

#include <QStringList>

/// The sessions that the user marked unread: message_unread_session of sessionManager.db.
class DBUnreadSession
{
public:
    /// Fails, and logs, for a session that is marked already.
    static void saveUnreadSession(const QString& strSessionId);
    /// One transaction; sessions that are marked already are skipped.
    static void saveUnreadSessionList(const QStringList& listSessionId);
    static void deleteUnreadSession(const QString& strSessionId);
    static void clearUnreadSession();

    static QStringList getAllUnreadSession();
};

#pragma once

#include "records/SessionData.h"

#include <QStringList>

/// What has been read, deleted and recalled in each session: message_session of sessionManager.db.
class DBSession
{
public:
    /// Overwrites or adds each session, in one transaction; a record that fails is skipped. With bSaveRightNow it
    /// writes through the read getter's connection instead of the pooled one, which gives the same rows.
    static void batchSaveSession(const QList<SessionData>& listSessionData, bool bSaveRightNow);
    static void deleteSession(const QString& strSessionId);

    static QList<SessionData> getAllSessionData();
    /// A default record, with an empty id, for a session that is not stored.
    static SessionData getSessionData(const QString& strSessionId);
    static QList<SessionData> getSessionDataList(const QStringList& listSessionId);
    /// Whether the last of the locally read ranges ends at the number. It takes two ranges: one alone gives false.
    static bool isLastLocalReadEnd(const QString& strSessionId, qint64 nSeq);
};

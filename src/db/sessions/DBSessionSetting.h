#pragma once

#include "records/SessionData.h"

#include <QMap>
#include <QStringList>

/// The top and do-not-disturb flags of each session: sessionsetting of sessionManager.db. An empty id is ignored.
class DBSessionSetting
{
public:
    /// Like updateSettingData for a session that has a row. One without gets a row, even with both flags off.
    static void saveSettingData(const SessionSettingData& settingData);
    /// Stores both flags, or deletes the row when both are off.
    static void updateSettingData(const SessionSettingData& sessionSettingData);
    static void deleteSessionSetting(const QString& strSessionJid);

    /// A default record, with an empty id, for a session without a row.
    static SessionSettingData getSettingData(const QString& strSessionJid);
    static QMap<QString, SessionSettingData> getAllSettingData();
    static QStringList getNotHintSessionList();
    static bool hasSessionSettingData();
};

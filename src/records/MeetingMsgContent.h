#pragma once

#include <QString>

/// The announcement of a meeting, known either by its room or by a meeting id.
struct MeetingMsgContent
{
    /// The kind whose id, name and status are those of a room. Every other kind has a meeting's.
    static constexpr int kRoomKind = 2;
    /// Sent, and written back, as kRoomKind, but with a meeting id and without a room id.
    static constexpr int kRoomlessKind = 3;

    QString id;
    QString name;
    QString s;
    QString r;
    int kind = 0;
    int md = 0;
    int rt = 0;
    QString ctr;    ///< The creator's account id.
    QString ctrN;   ///< The creator's name.
    QString start;  ///< Local time as "yyyy-MM-dd hh:mm:ss.zzz".
    QString end;    ///< The same, or "-1" for none.
    int status = 0; ///< Read, never written.
    int cd = 0;     ///< Read, never written.

    /// False when the text is not JSON. "tp", "rt" and "md" may be numbers or decimal text, and are skipped otherwise;
    /// any other value of the wrong type throws Json::LogicError, and the fields before it stay assigned.
    bool fromJson(const QString& text);
    /// Writes every number as text, and leaves out a start or an end that is no time.
    QString toJson() const;
};

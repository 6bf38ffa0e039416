#pragma once

#include "records/EmptyText.h"

#include <QString>

/// A member of a room, with what the roster knows of them.
struct MucMemberData
{
    MucMemberData() = default;
    explicit MucMemberData(const QString& memberId) : memberJid(memberId) {}

    QString memberJid = emptyText();
    QString mucsignature = emptyText(); ///< The name that the member set inside the room.
    QString mucsignaturePY = emptyText();

    // From the roster.
    QString nickname = emptyText();
    QString namePY = emptyText(); ///< The pinyin of nickname.
    QString mysetname = emptyText();
    QString extension2 = emptyText(); ///< The pinyin of mysetname.
    QString accountno = emptyText();
    QString companycode = emptyText();
    QString photoname = emptyText();
    QString headImagePath = emptyText(); ///< The picture that photoname stands for.
    int samllversion = -1;
    bool ismyfriend = false;
    bool isemployee = true;
    bool isoutsidefriend = false;

    // Carried for the host; not stored.
    bool extraFlag = false;
    int extraValue = 0;

    /// The first that is set of: the user's own name for the member, the room signature when asked for, the nickname,
    /// the account number, the id.
    QString showName(bool useRoomSignature) const;
    /// The pinyin to sort by, chosen in the same order among the names that have one.
    QString showNamePinyin(bool useRoomSignature) const;

    /// Sets photoname and headImagePath. An empty name stands for the default head image in both.
    void setHeadImage(const QString& name);
    void setHeadImagePath(const QString& path) { headImagePath = path; }
};

/// The name that a member set inside a room.
struct MucMemberSignatureData
{
    QString memberJid = emptyText();
    QString mucsignature = emptyText();
    QString mucsignaturePY = emptyText();
};

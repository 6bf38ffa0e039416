#pragma once

#include <QString>

/// The fields of a profile card; see VcardInfo.
struct VcardFields
{
    QString accountuid;
    QString nickname;
    QString sex;
    QString signature;
    QString otherphone;
    QString photoname;
    QString localHeadImage; ///< The picture that photoname stands for; not stored.
    QString worklocation;
    int fullversion = -1;
    int samllversion = -1;
    QString department;
    QString fulldepartment;
    QString profession;
    QString mergedText; ///< Not stored.
    QString systemmobile;
    QString extensionnum;
    QString mail;
    QString leadername;
    QString leaderuid;
    bool isemployee = true;
    QString accountno;
    bool isAdmin = false;
    QString namePY;
    QString companycode;
    int authType = 0;
    QString shopName;
    QString lableObjectID;
    QString firstNameLatterPY;
    qint16 gloryLevel = 0;
    QString userMedalId;
};

/// A contact's profile card, as the directory service describes it.
struct VcardInfo : VcardFields
{
    VcardInfo() = default;
    /// The copy's signature loses every backslash-n (the two characters). Assignment keeps them.
    VcardInfo(const VcardInfo& other);
    VcardInfo& operator=(const VcardInfo& other) = default;

    /// The signature that a copy has.
    QString cleanedSignature() const;

    /// Cards are equal when their two versions are.
    bool operator==(const VcardInfo& other) const;
    bool operator!=(const VcardInfo& other) const { return !(*this == other); }

    /// Sets photoname and localHeadImage. An empty name stands for the default head image in both.
    void setHeadImage(const QString& name);
    void setLocalHeadImage(const QString& path) { localHeadImage = path; }
    /// Keeps the words of the text, less those that already occur in what was kept, if only inside another word.
    void setMergedText(const QString& text);
};

/// What a contact and the user's own profile have in common.
struct FriendBaseData
{
    VcardInfo vcardInfo;
    QString jid;
    QString mysetname;  ///< The name that the user gave the contact.
    QString extension2; ///< The pinyin of mysetname.

    // Carried for the host; not stored.
    QString baseText1;
    QString baseText2;
    QString baseText3;

    bool operator==(const FriendBaseData& other) const { return jid == other.jid; }

    void setVcardInfo(const VcardInfo& card) { vcardInfo = card; }
    void setMysetname(const QString& name) { mysetname = name; }
    void setExtension2(const QString& pinyin) { extension2 = pinyin; }
};

/// A contact: one entry of the roster.
struct FriendData : FriendBaseData
{
    FriendData() = default;
    explicit FriendData(const QString& accountId) { jid = accountId; }
    /// A contact made from a profile is one of the user's friends.
    explicit FriendData(const FriendBaseData& base) : FriendBaseData(base), ismyfriend(true) {}

    QString groupName;
    QString groupid;
    bool ismyfriend = false;
    bool isoutsidefriend = false;
    QString friendGroupName; ///< The name of the group that extension1 names.
    QString extension1;      ///< The id of an outside friend's group.

    // Carried for the host; not stored.
    int localInt = 0;
    QString localText1;
    QString localText2;
    bool localFlag1 = false;
    bool localFlag2 = false;
    bool localFlag3 = true;
};

/// The signed-in user's own profile.
struct MyProfileData : FriendBaseData
{
    // Carried for the host; not stored.
    QString profileText1;
    QString profileText2;
};

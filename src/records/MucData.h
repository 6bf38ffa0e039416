#pragma once

#include "records/EmptyText.h"

#include <QString>
#include <QStringList>

/// A group-chat room: a row of mucrecord.
struct MucData
{
    /// A room's classification. The host gives meaning to the other values.
    enum MucClassify : int { DefaultClassify = 0 };

    MucData() = default;
    explicit MucData(const QString& roomId) : roomJid(roomId) {}

    QString roomName = emptyText();
    QString namePY = emptyText();
    QString roomJid = emptyText();
    QString memberCount = emptyText();
    QString createTime = emptyText();
    QString searchNickname = emptyText(); ///< Not stored: the nickname of the member that a search matched.
    QString ownerJid = emptyText();
    QString managerJid = emptyText();
    int maxUsers = 1500;
    QString version = QStringLiteral("-1");
    int classify = DefaultClassify;
    QString noticesubject = emptyText();
    QString noticecontent = emptyText();
    QString headImage = QStringLiteral("Resources/images/CommonCtrls/tqim_muchead_max.png");
    bool isOpenBarCode = false;
    bool isOpenJoinValidate = false;
    bool isAutoRelease = false;
    bool isOpenWaterMark = false;
    bool isInnerMuc = true;
    QString companyCode = emptyText();
    bool isChatDisable = false;
    QStringList subOwners;
    bool isnumsearchable = false;
    QString roomnumber = emptyText();
    bool isOwnerAtAll = false;
    int largeRoomType = 0;
    QString roomRemarks = emptyText();
    QString roomRemarksPY = emptyText();

    // Carried for the host; not stored.
    bool localFlag1 = false;
    bool localFlag2 = false;
    bool localFlag3 = true;
    bool localFlag4 = true;
    bool localFlag5 = true;
    bool localFlag6 = false;
    QString localText1 = emptyText();
    QString localText2 = emptyText();
    QString localText3 = emptyText();
    QStringList localList1;
    QStringList localList2;

    bool operator==(const MucData& other) const { return roomJid == other.roomJid; }
    /// Whether two rooms look alike to the user. Ids, versions, pinyin, notices and the company do not count.
    static bool sameContent(const MucData& a, const MucData& b);

    /// The manager, or the owner of a room without one.
    const QString& effectiveManager() const { return managerJid.isEmpty() ? ownerJid : managerJid; }
    void setHeadImage(const QString& image) { headImage = image; }

    /// The form of the one-character flag columns: "T" is true, anything else false.
    static bool flagFromText(const QString& text) { return text == QLatin1String("T"); }
    static QString flagToText(bool flag) { return flag ? QStringLiteral("T") : QStringLiteral("F"); }
};

/// The current notice of a room: a row of roomnotice.
struct NoticeData
{
    QString roomjid = emptyText();
    QString noticeid = emptyText();
    QString userid = emptyText();
    QString noticetitle = emptyText();
    QString noticecontent = emptyText();
    qint64 updatetime = 0;
    bool readstatus = false;
    QString modifier = emptyText();

    // Carried for the host; not stored.
    QString noticeText = emptyText();
    int noticeNumber = 0;
};

/// A room's topic, which only the host fills and reads.
struct MucTopicInfoData
{
    QString topicText1;
    QString topicText2;
    QString topicText3;
    QString topicText4;
    int topicNumber1 = 0;
    int topicNumber2 = 0;
};

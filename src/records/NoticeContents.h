#pragma once

#include <QList>
#include <QString>

// The notices and requests that the client only receives. The fields are named for their JSON keys, and only those
// marked "HTML" are escaped.
//
// The readers answer false, and change nothing, when the text is not JSON. A value of the wrong type throws
// Json::LogicError, and the fields before it stay assigned.

/// A request from a user.
struct UserRequestMsgContent
{
    QString reqid;
    QString p;
    QString uid;
    QString n;
    QString cpn;
    QString rs;
    int state = 0; ///< Reading resets it.
    int au = 0;

    bool fromJson(const QString& text);
};

/// A notice with links to act on it.
struct LinkedNoticeMsgContent
{
    QString s; ///< HTML.
    QString a; ///< HTML.
    QString n;
    QString sd; ///< A text as it came, or milliseconds since the epoch as the local "yyyy-MM-dd hh:mm:ss".
    QString eid;
    QString plk;
    QString prlk;
    QString pralk;
    QString ptlk;

    bool fromJson(const QString& text);
};

/// A notice with a title.
struct TitledNoticeMsgContent
{
    QString t;
    QString c; ///< HTML.
    QString n;

    bool fromJson(const QString& text);
};

/// A user whom a room request names.
struct RoomRequestUser
{
    QString id;
    QString n; ///< HTML.
};

/// A request that concerns a room.
struct RoomRequestMsgContent
{
    QString s; ///< HTML.
    QString sid;
    QString rs;
    QString rn; ///< HTML.
    QString rid;
    QString info; ///< HTML.
    QList<RoomRequestUser> users;
    QString names; ///< HTML: the users' names, joined with "、".
    int st = 0;
    bool hsy = false;
    QString ids; ///< The users' ids, joined with ",".
    QString reqid;
    QString auName;
    QString auid;
    int sc = 0;

    /// Appends to users, names and ids.
    bool fromJson(const QString& text);
};

/// A notice of an error.
struct ErrorNoticeMsgContent
{
    int errCode = 0;
    QString message;

    bool fromJson(const QString& text);
};

/// A notice or a request that concerns a contact. Of any other tp, nothing more is read.
struct ContactNoticeMsgContent
{
    static constexpr int kNotice = 1;
    static constexpr int kRequest = 2;

    int tp = 0;

    // kNotice
    QString t; ///< HTML.
    QString c; ///< HTML.

    // kRequest
    QString uid;
    QString n;
    QString requestC; ///< HTML: the "c" of a request.
    QString p;
    QString reqId;
    QString type;
    int state = 0; ///< Reading a request sets it to 2.

    bool fromJson(const QString& text);
};

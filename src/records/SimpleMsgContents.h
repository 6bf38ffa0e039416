#pragma once

#include <QString>

// The kinds of content that are no more than a list of keys. Each field is named for its JSON key.

/// The reader and the writer that the simple kinds share; codecs/SimpleContents.cpp lists the keys of each.
template <typename Content>
struct SimpleMsgContent
{
    /// Answers false, and changes nothing, when the text is not JSON. An absent key reads as "", 0 or false. A value of
    /// the wrong type throws Json::LogicError, and the fields before it stay assigned.
    bool fromJson(const QString& text);
    /// One line, the keys in byte order.
    QString toJson() const;
};

/// A body that is not JSON; two kinds of content have this form, among them plain text, the sub-type 1.
struct PlainBodyMsgContent
{
    QString body;

    bool fromJson(const QString& text)
    {
        body = text;
        return true;
    }
    QString toJson() const { return body; }
};

/// Something known by an id and a name.
struct IdNameMsgContent : SimpleMsgContent<IdNameMsgContent>
{
    QString id;
    QString n;
};

/// A file; two kinds of content have this form.
struct IdNameSizeMsgContent : SimpleMsgContent<IdNameSizeMsgContent>
{
    QString id;
    QString n;
    qint64 sz = 0;
};

/// A file known by its file id.
struct FidNameSizeMsgContent : SimpleMsgContent<FidNameSizeMsgContent>
{
    QString fid;
    QString n;
    qint64 sz = 0;
};

/// A file with a flag for its source.
struct SourcedFileMsgContent : SimpleMsgContent<SourcedFileMsgContent>
{
    QString id;
    QString n;
    qint64 sz = 0;
    bool src = false; ///< Travels as a number, of which only 1 is true.
};

/// A reference to a customer-service session.
struct AgentSessionMsgContent : SimpleMsgContent<AgentSessionMsgContent>
{
    QString agentSessionId;
};

/// A document with its title.
struct DocTitleMsgContent : SimpleMsgContent<DocTitleMsgContent>
{
    QString did;
    QString t; ///< HTML-escaped when it is read, and written as it is held.
};

/// A link to a document. A field whose key is absent or null keeps its value.
struct DocLinkMsgContent : SimpleMsgContent<DocLinkMsgContent>
{
    QString n;
    QString sz;
    QString lk;
    QString info; ///< Written, never read.
    QString did;
    QString cid;
    QString mt;
};

/// Something known by an id, with a description.
struct IdDescMsgContent : SimpleMsgContent<IdDescMsgContent>
{
    QString id;
    QString desc;
};

/// A reference to a service account's content.
struct ServiceRefMsgContent : SimpleMsgContent<ServiceRefMsgContent>
{
    QString fid;
    QString sc;
    QString t;
};

/// A file that belongs to a user.
struct UserFileMsgContent : SimpleMsgContent<UserFileMsgContent>
{
    QString fid;
    int sys = 0;
    QString uid;
    QString n;
    QString ec;
};

/// A reference to a file.
struct FileRefMsgContent : SimpleMsgContent<FileRefMsgContent>
{
    QString id;
    QString n;
    QString did; ///< Keeps its value when the key is absent or null.
    qint64 sz = 0;
    QString mt;
};

/// A contact card.
struct CardMsgContent : SimpleMsgContent<CardMsgContent>
{
    QString uid;
    QString n;
    QString t;
    QString vid;
    bool sm = false;
};

/// A web link.
struct LinkMsgContent : SimpleMsgContent<LinkMsgContent>
{
    QString t;
    QString img;
    QString hlk;
    QString desc;
};

/// A voice clip.
struct VoiceMsgContent : SimpleMsgContent<VoiceMsgContent>
{
    QString id;
    QString n;
    qint64 sz = 0; ///< Written, never read.
    int du = 0;
};

/// A video with its preview picture.
struct VideoMsgContent : SimpleMsgContent<VideoMsgContent>
{
    QString id;
    QString n;
    qint64 sz = 0;
    int du = 0;
    int ro = 0;
    int fo = 0;
    QString pid;
    QString pn;
    qint64 psz = 0;

    /// Carried for the host.
    struct Host
    {
        QString text;
    } host;
};

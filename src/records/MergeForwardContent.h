#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One of several messages that were forwarded together.
struct ForwardSubMsg
{
    QString ctr;   ///< The sender's account id.
    QString ctrNn; ///< The sender's nickname.
    int subtp = 0;
    qint64 ct = 0;
    QString bd;      ///< The body, still encoded.
    QString preview; ///< Filled only by MergeForwardContent::previewSubMsgs. Plain text, not HTML.

    /// Carried for the host.
    struct Host
    {
        QString text;
    } host;
};

/// Several messages forwarded as one. A value of the wrong type, also within their bodies, throws Json::LogicError out
/// of fromJson and previewSubMsgs; what was read before it stays.
struct MergeForwardContent
{
    QString tt; ///< The title; read only from a JSON string.
    QList<ForwardSubMsg> subMsgs;
    QStringList imageFids; ///< The file ids of the pictures in the messages; not written.

    /// Appends to subMsgs, and replaces imageFids when it finds any. Text that is not JSON changes nothing.
    void fromJson(const QString& text);
    /// Without messages, "subMsgs" is written as null.
    QString toJson() const;

    /// Copies of the first four messages, each with its preview: its text, with a marker in place of every picture.
    QList<ForwardSubMsg> previewSubMsgs() const;
};

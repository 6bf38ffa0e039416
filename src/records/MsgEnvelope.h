#pragma once

#include "records/EventContents.h"
#include "records/ServiceMsgContent.h"

#include <QString>

namespace Json {
class Value;
}

/// A chat message as the messaging service delivers it. The fields are named for their JSON keys.
struct MsgEnvelope
{
    QString sid;    ///< The session's id.
    QString ctr;    ///< The sender's account id.
    QString ctrRsc; ///< The sender's client resource.
    qint64 ct = 0;  ///< The time, as the service sent it.
    qint64 seq = 0; ///< The number of the message in its session.
    QString mid;    ///< The message's id.
    bool bar = false;
    QString bd;    ///< The body, still encoded: give it to the content reader of the sub-type.
    QString ats;   ///< Who is mentioned.
    QString ctrNn; ///< The sender's nickname.
    int subtp = 0; ///< The kind of content: 1 plain text, 2 TextMsgContent, 3 ImageMsgContent, 4 RichTextMsgContent...
    qint64 arc = 0;
    QString tp;                  ///< The message's type in decimal.
    SystemMsgContent systemPart; ///< Types "101" to "115".
    bool atAll = false;
    ServiceMsgContent servicePart;    ///< The business fields of type "3".
    AgentEventContent agentEventPart; ///< Types "201" to "204".
    bool fw = false;                  ///< Forwarded: only its body and service code are read, whatever its type.
    QString tid;
    QString tn;
    QString sc; ///< The service account's code.
    int fm = 0;
    int rtp = 0;
    bool his = true; ///< Only type "101" reads it.

    /// Reads the keys that every message has, then those of its type; an absent one reads as "", 0 or false. A value of
    /// the wrong type throws Json::LogicError, and the fields before it stay assigned. Type "112" is not read in a
    /// session whose id holds "system".
    void fromJson(const Json::Value& envelope);
};

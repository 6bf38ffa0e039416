#pragma once

#include "records/ImageMsgContent.h"

#include <QList>
#include <QString>

/// An article of a service account's message.
struct ServiceArticleItem
{
    QString t;
    QString c;
    QString img;
    QString hlk;
    QString plk;
    QString mlk;
    qint64 w = 0;
    qint64 h = 0;
};

/// The body of a service account's message. The fields are named for their JSON keys; tp tells which of them count.
///
/// The readers never throw: a value of the wrong type reads as absent. They do not reset the record, and they append to
/// its lists. A body that cannot be read becomes a plain text: tp is "1" and c the whole body.
struct ServiceMsgContent
{
    // The commonest values of tp.
    static constexpr char kText[] = "1";
    static constexpr char kArticles[] = "2";
    static constexpr char kFile[] = "3";
    static constexpr char kRequest[] = "5";
    static constexpr char kPictures[] = "7";

    ServiceMsgContent() = default;
    /// One article of a message: 0 is the message's own, n the n-th of its items. Any other index gives only sc.
    ServiceMsgContent(const ServiceMsgContent& message, int articleIndex);

    QString sc; ///< The service account's code.
    QString t;  ///< The title.
    QString tp; ///< The kind of body.
    QString c;  ///< The text.
    QString img;
    QString lb;
    QString hlk; ///< The main link.
    QString plk; ///< The link for the desktop client.
    QString mlk; ///< The link for the mobile client.
    QString reqId;
    qint64 w = 0;
    qint64 h = 0;
    int srvType = 0; ///< 0 means that there is no business part.
    QString businessCode;
    int status = 0;
    bool fd = false;
    bool se = false;
    QString at;

    // Kind "3": a file.
    QString fn;
    QString obj;
    int du = 0;

    // Kind "11".
    QString rId;
    QString ak;
    QString s;
    QString r;

    QList<ServiceArticleItem> items; ///< Kind "2": the further articles.
    QList<ImageMsgContent> imgs;     ///< Kind "7": the pictures.
    QString imgDir;                  ///< Kind "7": CommonFun::getUserDataPath at the time of reading.

    // Kinds "20" to "37", the virtual-team notices: the member concerned, the team, and who created or invited.
    QString uid;
    QString nn;
    QString cc;
    QString cn;
    QString vti;
    QString vtn;
    QString cuid;
    QString cec;
    QString cr;
    QString ccc;
    QString ccn;
    int au = 0;

    /// fromJson for a body that starts with "{", otherwise fromXml.
    void fromText(const QString& body);
    /// Leaves c as plain text, not HTML. For a virtual-team notice it composes t, c and hlk as they read for the
    /// signed-in user; for an unknown kind, c is the translated "unsupportedMessage".
    void fromJson(const QString& body);
    /// Reads a body that starts with "<service>" and is nested at most 200 elements deep. A title already held is kept.
    /// Leaves c as HTML, also for a plain text: "<" is escaped, double blanks are kept and addresses become links.
    void fromXml(const QString& body);
    /// The kind as a number, the title, the text, the picture and the links: one line, with its line feed.
    static QString toJson(const ServiceMsgContent& content);

    /// srvType and sc, and with a business part also businessCode and status, as indented JSON.
    QString businessToJson() const;
    /// An empty text resets srvType; any other text that is not JSON changes nothing.
    void businessFromJson(const QString& text);

    /// The translated word for an approval's state, "1" to "4"; otherwise empty.
    static QString statusText(const QString& state);
};

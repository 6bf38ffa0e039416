#pragma once

#include <QList>
#include <QString>

/// A piece of a robot's answer. With an event, a click on it opens url or sends sendText, as type says.
struct RobotMsgItem
{
    QString text;
    bool hasEvent = false;
    QString type;
    QString url;
    QString sendText;
};

/// The picture of a rich entry in a robot's answer; its items go to the answer's content.
struct RobotRichEntry
{
    QString text; ///< Not read.
    QString src;
    QString alt;
};

/// The answer of an automatic robot. Every text in it is HTML-escaped.
struct RobotMsgContent
{
    int tp = 0;                  ///< Read only from an integer.
    QList<RobotMsgItem> content; ///< Its own items, then those of each rich entry in turn.
    QList<RobotMsgItem> hint;
    QList<RobotMsgItem> linked; ///< All of these have hasEvent set.
    QList<RobotRichEntry> rich;

    /// Appends to the lists; false when the text is not JSON. A value of the wrong type throws Json::LogicError, and
    /// what was read before it stays.
    bool fromJson(const QString& text);

    QString firstContentText() const { return content.value(0).text; }
};

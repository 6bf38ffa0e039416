#pragma once

#include "records/EventContents.h"
#include "records/ServiceMsgContent.h"
#include "records/SimpleMsgContents.h"
#include "records/TemplateCardContent.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>

/// A part of a message that only the host fills and reads.
struct MessageAuxPart
{
    struct Host
    {
        std::array<QString, 6> texts;
        std::array<int, 2> numbers{};
        qint64 longNumber = 0;
        QDateTime dateTime;
    } host;
};

/// A full chat message as the client's views handle it: a head, and a part for each kind of content.
struct MessageData
{
    QString messageText;
    int messageType = 0;
    QString time;
    QString content;
    int kindA = 2;
    int kindB = 0;
    QString matchKey1;
    QString matchKey2;

    MessageAuxPart auxPart;
    SystemMsgContent systemPart;
    ServiceMsgContent servicePart;
    CardMsgContent cardPart;
    AgentEventContent agentEventPart;
    FileRefMsgContent fileRefPart;
    TemplateCardContent templateCardPart;

    /// Carried for the host.
    struct Host
    {
        struct NumberedItem
        {
            std::array<QString, 5> texts;
            int number = 0;
            qint64 longNumber = 0;
        };
        struct FlaggedItem
        {
            std::array<QString, 4> texts;
            bool flag = false;
        };

        std::array<QString, 106> texts;
        std::array<int, 18> numbers{1}; ///< The first starts at 1, the others at 0.
        std::array<bool, 17> flags{};
        std::array<QStringList, 2> lists;
        QMap<QString, QString> map;
        QList<NumberedItem> numberedItems;
        std::array<QList<FlaggedItem>, 3> flaggedItems;
        QList<QPair<QString, QString>> pairs;
        QList<std::array<QString, 3>> triples;
    } host;

    /// Messages are equal when their two match keys are.
    bool operator==(const MessageData& other) const
    {
        return matchKey2 == other.matchKey2 && matchKey1 == other.matchKey1;
    }

    /// Whether the message is of a kind that shows its service part, and that part has a title.
    bool hasServiceContent() const { return kindA == 2 && kindB != 39 && !servicePart.t.isEmpty(); }
};

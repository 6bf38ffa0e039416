#pragma once

#include "records/AckedMsgData.h"
#include "records/EmptyText.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

using DuuMsgFileItem = MsgFileItem;
using DuuMsgIdFlagItem = MsgIdFlagItem;

/// A button of a duu message, stored as "first:second:number".
struct DuuMsgTripleItem
{
    QString first = emptyText();
    QString second = emptyText();
    int number = 0;
};

/// A duu message: a row of duumsginfo.
struct DuuMsgData : AckedMsgData
{
    int level = 0;
    int extraInt = 0; ///< Carried for the host; not stored.
    QString requestId = emptyText();
    QList<DuuMsgTripleItem> buttonItems; ///< Parsed from buttons when a row is read; never written.
    QMap<QString, int> methodMap;        ///< Parsed from methods when a row is read; never written.
    QStringList methods;
    QStringList buttons;
    QStringList memberlist;
    bool buttonAcked = false;
    QString deleteSeqs = emptyText();
};

#pragma once

#include "records/EmptyText.h"

#include <QList>
#include <QString>

/// A roster group as it is read.
struct GroupData
{
    QString groupName;
    QString groupId;
    int number = 0; ///< Carried for the host; not stored.
};

/// Two texts that a roster group carries for the host.
struct CRosterInfoDataItem
{
    QString first;
    QString second;
};

/// A roster group as it is saved. Only the id and the name are stored.
struct CRosterInfoData
{
    QString groupId = emptyText();
    int number = 0;
    QString groupName = emptyText();
    QList<CRosterInfoDataItem> items;
};

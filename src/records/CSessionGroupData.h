#pragma once

#include "records/EmptyText.h"

#include <QString>
#include <QStringList>

/// A group of sessions that the user made.
struct CSessionGroupData
{
    QString sessionGroupId = emptyText();
    QString sessionGroupName = emptyText();
    QStringList sessionJidList;
    bool isTop = false;
    qint64 IconType = 0;

    /// Stores the name without its line feeds.
    void setName(const QString& name);
    /// Removes the line feeds from the stored name and answers it, or the default name when nothing is left.
    QString getName();

    /// The session lists count as equal when they are equally long and this one holds every entry of the other.
    bool operator==(const CSessionGroupData& other) const;
    bool operator!=(const CSessionGroupData& other) const { return !(*this == other); }
};

#pragma once

// The form of a new account's files, which other builds of the client open too. A test program that includes this
// defines STORED_FORMAT as the path of tests/db/account/StoredFormat.txt.

#include "support/Testing.h"

#include <QMap>

/// Each file's CREATE statements, tables and indexes, in the order of their names, by the file's name.
inline QMap<QString, QStringList> storedFormat()
{
    QMap<QString, QStringList> format;
    for (const QString& section : QString(readFile(STORED_FORMAT)).split("-- ", Qt::SkipEmptyParts)) {
        const QStringList lines = section.split('\n', Qt::SkipEmptyParts);
        format.insert(lines.first(), lines.mid(1));
    }
    return format;
}

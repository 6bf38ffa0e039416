#pragma once

#include "records/EmptyText.h"

#include <QString>

/// An entry of the local file list: a row of localfileinfonew, identified by its path and time together.
struct LocalFileData
{
    QString fileKey = emptyText(); ///< Not stored: a reader sets it to filepath followed by filetime.
    QString filepath = emptyText();
    QString filetime = emptyText();
    QString fromJid = emptyText();
    QString fileId = emptyText();
    QString fileSize = emptyText();
    int type = 0;
    bool sendType = false;
};

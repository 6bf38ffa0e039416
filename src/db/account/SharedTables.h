#pragma once

// Definitions that more than one file, or more than one part of basicInfo.db, has.

#include "db/DatabaseFile.h"
#include "db/Table.h"

inline const Table kLastTime{"last_time", "sessionId VARCHAR(40) primary key, lastTime VARCHAR(20)"};
inline const Table kFileReceiveStatus{"filereceviestatus", "fileid VARCHAR(20) PRIMARY KEY, status VARCHAR(100)"};
inline const Table kFileStatus{"filestatuslocalinfo",
                               "fileid VARCHAR(20) PRIMARY KEY, downloadstatus VARCHAR(256), savetocloud VARCHAR(256), "
                               "transmit VARCHAR(256)"};
inline const Table kFileDisplay{"filedisplayinfo", "msgid VARCHAR(20) PRIMARY KEY, displaystatus VARCHAR(256)"};

/// A table with a version for each account.
inline constexpr char kVersionColumns[] = "myjid VARCHAR(20) PRIMARY KEY, version VARCHAR(20)";

/// Whether the file's write lock can be had within the busy timeout, or the file fails for another reason; if not,
/// the reason is logged once. Behind another
/// process's lock each statement of setting up the tables would wait that long, so such a file counts as one that
/// cannot be opened.
bool isLockFree(DatabaseFile& file);

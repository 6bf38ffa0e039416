#pragma once

#include "records/EmptyText.h"

#include <QString>

/// One row of a chat's message table.
struct DBMessageSave
{
    // Each of these has the column of its name.
    QString id = emptyText(); ///< The table's primary key.
    QString jid = emptyText();
    QString unique_jid = emptyText();
    QString sender = emptyText();
    QString senderJid = emptyText();
    QString time = emptyText();  ///< "yyyy-MM-dd hh:mm:ss"
    QString ztime = emptyText(); ///< "yyyy-MM-dd hh:mm:ss.zzz"
    QString receivetime = emptyText();
    QString content = emptyText();
    QString true_content = emptyText();
    QString message_flag = emptyText();
    QString title_color = emptyText();
    int message_type = 0;
    QString messageid = emptyText();
    QString sequenceId = emptyText(); ///< A 64-bit number as decimal text.
    int readed = 0;
    QString msgStatus = emptyText();
    QString burnFlag = QStringLiteral("F");
    QString videoRotate = emptyText();
    QString atlist = emptyText();
    QString picSubDir = emptyText();
    bool bIsSecurity = false;

    // These share the columns extension1 to extension3, videoRotate and atlist; message_type chooses among them. Each
    // is named for the first type that uses it.
    QString type0Extension1 = emptyText();
    int type0Number = 0;
    QString type0Extension3 = emptyText();
    QString type1Extension1 = emptyText();
    QString type1Extension2 = emptyText();
    QString type1Extension3 = QStringLiteral("1");
    QString type1VideoRotate = emptyText();
    QString type2Extension1 = emptyText();
    QString type2Extension2 = emptyText();
    QString type3Extension1 = emptyText();
    QString type3Extension2 = emptyText();
    QString type4Extension2 = emptyText();
    QString type4AtList = emptyText();
    QString type5Extension1 = emptyText();
    QString type5Extension2 = emptyText();
    QString type5Extension3 = emptyText();
    QString type13Extension1 = emptyText();
    QString type13Extension2 = emptyText();
    QString type20Extension1 = emptyText();
    int type38Number = 0;
    int type43Number = 0;
    QString type44Extension1 = emptyText();
    QString type44Extension2 = emptyText();
    QString type47Extension1 = emptyText();
    int type51Number = 0;
    QString type62Extension1 = emptyText();
};

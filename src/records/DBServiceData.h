#pragma once

#include "records/EmptyText.h"

#include <QString>

/// A service account as it is stored: a row of servicenumber or localservicenumber.
struct DBServiceData
{
    QString servicecode = emptyText();
    QString name = emptyText();
    QString description = emptyText();
    QString serviceicon = emptyText();
    int subtype = 0;
    bool issub = false;
    bool isInteractive = false;
    QString subject = emptyText();
    QString contactWay = emptyText();
    QString menu = emptyText(); ///< JSON text.
    bool isFold = false;
    QString channelId = emptyText();
    QString version = QStringLiteral("-1");
    QString namePY = emptyText();
    bool isOpenWaterMark = false;
    QString companyCode = emptyText();
};

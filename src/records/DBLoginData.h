#pragma once

#include "records/EmptyText.h"

#include <QString>

/// A remembered login: a row of loginInfo.
struct DBLoginData
{
    QString trueAccount = emptyText();
    QString password = emptyText();
    QString password2 = emptyText();
    int showType = 0;
    int isSavePassword = 0;
    int isAutoLogin = 0;
    QString photoUrl = emptyText();
    QString loginTime = emptyText();
    QString displayname = emptyText();
    QString signature = emptyText();
    QString empphonenum = emptyText();
    QString RemCookie;
    int PasswordLength = 0;
    QString DeviceNo;

    // Carried for the host; not stored.
    QString extraText1 = emptyText();
    QString extraText2;
};

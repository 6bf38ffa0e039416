#pragma once

#include <QString>

/// An account that has signed in on this machine: a row of UserUIDInfo.
struct UserUIDInfoData
{
    QString Enterprise;
    QString Account;
    QString PhoneNum;
    QString Uid;
    int LoginType = 0;
    int isDelete = 0;
    int isRegister = 0;
    int isLastLogin = 0; ///< 1 for the last to sign in of the accounts with this phone number.
};

#pragma once

#include <QString>

/// The passport's cookie names and constants in the environment that the context names at the moment of the call. PRE
/// answers the values of PREXG, and an unknown environment those of PRD. Any thread may call them.
class PassportSettings
{
public:
    static QString getLoginFlagCookieName();
    static QString getIdsRCookieName();
    static QString getTgcCookieName();

    // Build settings, of 32 hexadecimal digits each.
    static QString getPassportConstant1();
    static QString getPassportConstant2();
    static QString getPassportConstant3();
};

// The values behind the getters; those without a suffix are PRD's. They are built at load, so neither read them nor
// call a getter while initialising a global.

extern const QString PASSPORT_LOGIN_FLAG_COOKIE;
extern const QString PASSPORT_LOGIN_FLAG_COOKIE_SIT;
extern const QString PASSPORT_LOGIN_FLAG_COOKIE_PREXG;

extern const QString IDS_R_COOKIE;
extern const QString IDS_R_COOKIE_SIT;
extern const QString IDS_R_COOKIE_PREXG;

extern const QString TGC_COOKIE;
extern const QString TGC_COOKIE_SIT;
extern const QString TGC_COOKIE_PREXG;

extern const QString PASSPORT_CONSTANT_1;
extern const QString PASSPORT_CONSTANT_1_SIT;
extern const QString PASSPORT_CONSTANT_1_PREXG;

extern const QString PASSPORT_CONSTANT_2;
extern const QString PASSPORT_CONSTANT_2_SIT;
extern const QString PASSPORT_CONSTANT_2_PREXG;

extern const QString PASSPORT_CONSTANT_3;
extern const QString PASSPORT_CONSTANT_3_SIT;
extern const QString PASSPORT_CONSTANT_3_PREXG;

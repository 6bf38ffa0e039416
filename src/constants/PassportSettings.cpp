/*
 * Keeps three values of each passport setting, for PRD, SIT and PREXG, and lets the getters choose
 * among them. Each getter hands its three to current(), which asks PerEnvironment anew at every
 * call, so nothing chosen is remembered here. The constants must have been built before the first
 * getter runs, since the getters read them by reference.
 */
#include "constants/PassportSettings.h"

#include "BuildSettings.h"
#include "endpoints/PerEnvironment.h"

// The environment's mark sits in the middle here, but is a lower-case prefix for the IDS_R names
// and an upper-case one for the TGC names. No single rule derives them, so each is spelled out.
const QString PASSPORT_LOGIN_FLAG_COOKIE = QStringLiteral("impassport.login.flag");
const QString PASSPORT_LOGIN_FLAG_COOKIE_SIT = QStringLiteral("impassport.sit.login.flag");
const QString PASSPORT_LOGIN_FLAG_COOKIE_PREXG = QStringLiteral("impassport.prexg.login.flag");

const QString IDS_R_COOKIE = QStringLiteral("im_ids_r_me");
const QString IDS_R_COOKIE_SIT = QStringLiteral("sit_im_ids_r_me");
const QString IDS_R_COOKIE_PREXG = QStringLiteral("prexg_im_ids_r_me");

const QString TGC_COOKIE = QStringLiteral("IMTGC");
const QString TGC_COOKIE_SIT = QStringLiteral("SIT_IMTGC");
const QString TGC_COOKIE_PREXG = QStringLiteral("PREXG_IMTGC");

// The unsuffixed constant takes the _PRD build setting; the other two keep their suffix.
const QString PASSPORT_CONSTANT_1 = BuildSettings::PASSPORT_CONSTANT_1_PRD;
const QString PASSPORT_CONSTANT_1_SIT = BuildSettings::PASSPORT_CONSTANT_1_SIT;
const QString PASSPORT_CONSTANT_1_PREXG = BuildSettings::PASSPORT_CONSTANT_1_PREXG;

const QString PASSPORT_CONSTANT_2 = BuildSettings::PASSPORT_CONSTANT_2_PRD;
const QString PASSPORT_CONSTANT_2_SIT = BuildSettings::PASSPORT_CONSTANT_2_SIT;
const QString PASSPORT_CONSTANT_2_PREXG = BuildSettings::PASSPORT_CONSTANT_2_PREXG;

const QString PASSPORT_CONSTANT_3 = BuildSettings::PASSPORT_CONSTANT_3_PRD;
const QString PASSPORT_CONSTANT_3_SIT = BuildSettings::PASSPORT_CONSTANT_3_SIT;
const QString PASSPORT_CONSTANT_3_PREXG = BuildSettings::PASSPORT_CONSTANT_3_PREXG;

namespace {

// The three parameters have one type, so a call with two of them swapped still compiles: keep the
// order PRD, SIT, PREXG.
QString current(const QString& prd, const QString& sit, const QString& prexg)
{
    // PREXG's value is passed twice so that PRE shares it: for the TGC cookie, SIT gives
    // "SIT_IMTGC", while PREXG and PRE both give "PREXG_IMTGC".
    return PerEnvironment<const QString&>{prd, sit, prexg, prexg}.current();
}

} // namespace

QString PassportSettings::getLoginFlagCookieName()
{
    return current(PASSPORT_LOGIN_FLAG_COOKIE, PASSPORT_LOGIN_FLAG_COOKIE_SIT, PASSPORT_LOGIN_FLAG_COOKIE_PREXG);
}

QString PassportSettings::getIdsRCookieName()
{
    return current(IDS_R_COOKIE, IDS_R_COOKIE_SIT, IDS_R_COOKIE_PREXG);
}

QString PassportSettings::getTgcCookieName()
{
    return current(TGC_COOKIE, TGC_COOKIE_SIT, TGC_COOKIE_PREXG);
}

QString PassportSettings::getPassportConstant1()
{
    return current(PASSPORT_CONSTANT_1, PASSPORT_CONSTANT_1_SIT, PASSPORT_CONSTANT_1_PREXG);
}

QString PassportSettings::getPassportConstant2()
{
    return current(PASSPORT_CONSTANT_2, PASSPORT_CONSTANT_2_SIT, PASSPORT_CONSTANT_2_PREXG);
}

QString PassportSettings::getPassportConstant3()
{
    return current(PASSPORT_CONSTANT_3, PASSPORT_CONSTANT_3_SIT, PASSPORT_CONSTANT_3_PREXG);
}

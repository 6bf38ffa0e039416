/*
 * Compares six getters of cookie names and build constants with a table of production, SIT and
 * PREXG answers. Each getter goes through answers() and is then asked once more under an
 * environment number that is meant to be unknown, which must give the production text again.
 */
#include "constants/PassportSettings.h"

#include "BuildSettings.h"
#include "support/EnvironmentFixture.h"

using Passport = EnvironmentFixture;

TEST_F(Passport, PreAnswersAsPrexgAndAnUnknownEnvironmentAsPrd)
{
    namespace Build = BuildSettings;
    const std::tuple<QString (*)(), const char*, const char*, const char*> cases[] = {
        {PassportSettings::getLoginFlagCookieName, "impassport.login.flag", "impassport.sit.login.flag",
         "impassport.prexg.login.flag"},
        {PassportSettings::getIdsRCookieName, "im_ids_r_me", "sit_im_ids_r_me", "prexg_im_ids_r_me"},
        {PassportSettings::getTgcCookieName, "IMTGC", "SIT_IMTGC", "PREXG_IMTGC"},
        {PassportSettings::getPassportConstant1, Build::PASSPORT_CONSTANT_1_PRD, Build::PASSPORT_CONSTANT_1_SIT,
         Build::PASSPORT_CONSTANT_1_PREXG},
        {PassportSettings::getPassportConstant2, Build::PASSPORT_CONSTANT_2_PRD, Build::PASSPORT_CONSTANT_2_SIT,
         Build::PASSPORT_CONSTANT_2_PREXG},
        {PassportSettings::getPassportConstant3, Build::PASSPORT_CONSTANT_3_PRD, Build::PASSPORT_CONSTANT_3_SIT,
         Build::PASSPORT_CONSTANT_3_PREXG},
    };
    for (const auto& [getter, prd, sit, prexg] : cases) {
        // Four answers are compared with three columns: PREXG is expected twice, so a getter with
        // a separate text for PRE would fail.
        EXPECT_THAT(answers(getter), testing::ElementsAre(prd, sit, prexg, prexg));
        useEnvironment(7);
        EXPECT_EQ(getter(), prd);
    }
}

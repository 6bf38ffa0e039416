/*
 * Checks that a thread may take ranked locks only in rising order. The guards drive the
 * bookkeeping through RankedMutex, while the recursive case calls it directly, and both read it
 * back through the lockorder queries.
 */
#include "context/LockOrder.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

RankedMutex lower{LockRank::SettingUp, "the lower lock"};
RankedMutex higher{LockRank::Connections, "the higher lock"};

} // namespace

TEST(LockOrder, LocksTakenInRisingRankAreHeldAndLetGo)
{
    {
        const std::lock_guard<RankedMutex> first(lower);
        const std::lock_guard<RankedMutex> second(higher);
        EXPECT_EQ(lockorder::highestHeld(), int(LockRank::Connections));
        EXPECT_TRUE(lockorder::holds(LockRank::SettingUp));
    }
    // Zero stands for a thread that holds no ranked lock.
    EXPECT_EQ(lockorder::highestHeld(), 0);
    EXPECT_FALSE(lockorder::holds(LockRank::SettingUp));
}

TEST(LockOrder, ARecursiveLockHeldAlreadyIsTakenAgainAboveHigherRanks)
{
    // No real mutex is needed here: the address of this int identifies the lock.
    int recursive = 0;
    lockorder::taking(LockRank::OpeningTurn, "a recursive lock", &recursive, /*isRecursive*/ true);
    lockorder::taken(LockRank::OpeningTurn, "a recursive lock", &recursive);
    {
        const std::lock_guard<RankedMutex> above(higher);
        lockorder::taking(LockRank::OpeningTurn, "a recursive lock", &recursive, /*isRecursive*/ true);
        lockorder::taken(LockRank::OpeningTurn, "a recursive lock", &recursive);
        // The lock was taken twice, so this release leaves it held once, and the one after the
        // block ends it.
        lockorder::released(&recursive);
    }
    lockorder::released(&recursive);
    EXPECT_EQ(lockorder::highestHeld(), 0);
}

#ifndef NDEBUG
TEST(LockOrderDeathTest, ALockTakenAgainstTheOrderStopsADebugBuildNamingBoth)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            const std::lock_guard<RankedMutex> first(higher);
            const std::lock_guard<RankedMutex> second(lower);
        },
        "lock order: the lower lock \\(rank 30\\) is taken while this thread holds the higher lock \\(rank 40\\)");
    // An equal rank is refused too: 30 after 30 stops the process just as 30 after 40 does.
    EXPECT_DEATH(
        {
            const std::lock_guard<RankedMutex> first(lower);
            const std::lock_guard<RankedMutex> again(lower);
        },
        "the lower lock \\(rank 30\\) is taken while this thread holds the lower lock");
}
#endif

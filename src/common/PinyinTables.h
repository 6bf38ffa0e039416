#pragma once

#include <array>

/// The readings behind CChCharacterToPP and CommonFun::getPinyinInitials: one for each character, in upper case, with
/// ü written as U. A code is GB2312's zone * 100 + position.
namespace pinyin {

using Syllable = char[sizeof "ZHUANG"];

/// Consecutive codes that share a syllable.
struct Run
{
    short first;
    short last;
    Syllable syllable;
};

constexpr int kPositionsPerZone = 94;
constexpr int kSecondLevelZone = 56;
constexpr int kLastZone = 87;

/// GB2312's first level, which is ordered by reading.
extern const std::array<Run, 395> kFirstLevel;

/// Its second level, which is ordered by radical: zone by zone from kSecondLevelZone.
extern const Syllable kSecondLevel[(kLastZone - kSecondLevelZone + 1) * kPositionsPerZone];

/// The first letter of each ideograph from U+4E00 to U+9FA5.
extern const char kInitials[0x9FA5 - 0x4E00 + 2];

} // namespace pinyin

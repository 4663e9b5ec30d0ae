#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Signal.hpp"

// The player's running progress, one preference per accessor and under the accessor's name. Nothing is cached and
// no setter checks a range.
namespace PlayerDataPrefabs {
inline constexpr std::int64_t StartGold = 200;

// 1 to `GameUtils::MAX_LEVEL`.
int CURRENT_STAGE();
void SET_CURRENT_STAGE(int stage);

// Stored as a float, so exact up to 2^24.
std::int64_t CURRENT_GOLD();
void SET_CURRENT_GOLD(std::int64_t gold);
// Raised by every `SET_CURRENT_GOLD`, with the exact amount given.
Signal<std::int64_t>& OnGoldSet();

// The open slots; never fewer than `GameUtils::START_UNLOCK_SLOT`.
int SLOT_COUNT();
void SET_SLOT_COUNT(int count);

// The highest unit level made so far, from 0.
int HIGHEST_TOWER_LEVEL();
void SET_HIGHEST_TOWER_LEVEL(int level);

// A slot paid for with gold is counting down.
bool UNLOCKING_SLOT();
void SET_UNLOCKING_SLOT(bool unlocking);

// The Unix time at which that countdown ends, as decimal text.
std::string TIME_TO_UNLOCK();
void SET_TIME_TO_UNLOCK(std::string unixSeconds);
// The same as a number; 0 when the text is none.
std::int64_t UnlockTime();

// The countdown has had its one halving.
bool REDUCED_TIME();
void SET_REDUCED_TIME(bool reduced);

int LEFT_TIME_DOUBLE_DAMAGE();
void SET_LEFT_TIME_DOUBLE_DAMAGE(int seconds);

int LEFT_TIME_AUTO_MERGE();
void SET_LEFT_TIME_AUTO_MERGE(int seconds);

bool SOUND_ON();
void SET_SOUND_ON(bool on);

bool MUSIC_ON();
void SET_MUSIC_ON(bool on);
} // namespace PlayerDataPrefabs

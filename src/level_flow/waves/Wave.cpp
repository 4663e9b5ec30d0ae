/*
 * Converts waves that name templates into waves that name kinds of creep, chains the delays of
 * those kinds, and works out the gold a wave pays. The two reward calls set a flag on the wave and
 * hand the amount to the current battle screens; the amounts follow from waveIdx alone.
 */
#include "level_flow/waves/Wave.hpp"

#include <algorithm>

#include "level_flow/BattleScreens.hpp"
#include "units/UnitCreep.hpp"

namespace {

// The kinds of creep whose timing follows from one another.
constexpr int CommonId = 0;
constexpr int EliteId = 6;
constexpr int BossId = 7;
constexpr float EliteDelay = 5;

} // namespace

// An origin without a template gets Unassigned, which matches none of the ids the timing rules
// look for.
SubWavePure::SubWavePure(const SubWave& origin)
    : SubWaveBase(origin), prefabId(origin.prefab ? origin.prefab->prefabID : Unassigned) {}

WavePure::WavePure(const Wave& origin) {
    WaveBase::operator=(origin);
    subWaveList = std::vector<SubWavePure>(origin.subWaveList.begin(), origin.subWaveList.end());
}

void WavePure::ApplyTimingRules() {
    const auto find = [this](int prefabId) {
        const auto found = std::ranges::find(subWaveList, prefabId, &SubWavePure::prefabId);
        return found == subWaveList.end() ? nullptr : &*found;
    };
    SubWavePure* common = find(CommonId);
    SubWavePure* elite = find(EliteId);
    SubWavePure* boss = find(BossId);

    // The order matters, as each delay builds on the one set before. Three elites spaced 2 apart
    // last until 5 + 3 * 2 = 11, so the common creeps start at 11; ten of those spaced 1 apart
    // then put the boss at 21.
    if (common && elite) {
        elite->delay = EliteDelay;
        common->delay = elite->GetSpawnDuration();
    }
    const SubWavePure* escort = common ? common : elite;
    if (subWaveList.size() == 3 && escort && boss) boss->delay = escort->GetSpawnDuration();
}

void WaveBase::Cleared() {
    cleared = true;
    BattleScreens::Current().SetGoldClearedWave(GetGoldOnCleared());
}

void WaveBase::Defeated() {
    clean = false;
    BattleScreens::Current().SetGoldDefeatedWave(GetGoldOnDefeated());
}

// The amounts depend on rounding to single precision at every step: the first stage pays 209, not 210.
int WaveBase::GetGoldOnCleared() const {
    constexpr float MostGold = 2e9f; // fits an int; only endless mode gets this far
    float gold = 200;
    for (int i = 0; i <= waveIdx && gold < MostGold; ++i) gold *= 1.05f;
    return static_cast<int>(std::min(gold, MostGold));
}

int WaveBase::GetGoldOnDefeated() const {
    // At waveIdx 1 clearing pays 220, so a defeat pays 44; the fifth is taken from the amount
    // already cut to an int.
    return waveIdx == 0 ? 100 : static_cast<int>(static_cast<float>(GetGoldOnCleared()) * 0.2f);
}

#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

class Path;
class UnitCreep;

enum class OverrideType { Override, Multiplier };
ENUM_NAMES(OverrideType, Override, Multiplier)

// A run of creeps of one kind: when they come, and how they differ from their template.
struct SubWaveBase {
    float delay = 0; // from the start of the wave
    int spawnCount = 1;
    float spacing = 1;
    Ref<Path> path; // when empty, a starting path is drawn and kept here

    // Whether the values below replace the template's or multiply them. Zero or less keeps the template's.
    OverrideType overrideType = OverrideType::Multiplier;
    float HP = -1;
    float SH = -1;
    float speed = -1;
    bool overrideRscGain = false;
    std::vector<std::int64_t> rscGain;

    // Until one spacing after its last creep.
    float GetSpawnDuration() const { return delay + spacing * static_cast<float>(spawnCount); }
    bool IsOverrideMultiplier() const { return overrideType == OverrideType::Multiplier; }

    RECORD_FIELDS(SubWaveBase, delay, spawnCount, spacing, path, overrideType, HP, SH, speed, overrideRscGain, rscGain)
};

// The older form, which names a template.
struct SubWave : SubWaveBase {
    Ref<UnitCreep> prefab;

    FIELDS(SubWave, SubWaveBase, prefab)
};

// Names a kind of creep; the stage decides the variant.
struct SubWavePure : SubWaveBase {
    static constexpr int Unassigned = -1;

    SubWavePure() = default;
    explicit SubWavePure(const SubWave& origin);

    int prefabId = 0;

    FIELDS(SubWavePure, SubWaveBase, prefabId)
};

// How a wave stands and what it pays.
struct WaveBase {
    int waveIdx = -1; // the stage number less one
    float timeToNextWave = 5;

    int activeUnitCount = 0;
    bool spawned = false;
    bool cleared = false;
    bool clean = true; // no creep has reached the end of a path

    // Kept for designers and the generator; a stage pays gold only.
    std::vector<float> rscGainOnCleared;
    int perkRscGainOnCleared = 0;
    int abilityRscGainOnCleared = 0;
    int lifeGainOnCleared = 0;

    bool CheckClear() const { return spawned && activeUnitCount <= 0; }
    bool IsCleared() const { return cleared; }
    // Both hand the reward to its popup.
    void Cleared();
    void Defeated();
    int GetGoldOnCleared() const;
    int GetGoldOnDefeated() const;

    RECORD_FIELDS(WaveBase, waveIdx, timeToNextWave, rscGainOnCleared, perkRscGainOnCleared, abilityRscGainOnCleared,
                  lifeGainOnCleared)
};

// Waves are values: a copy is a deep one.
template <class Sub>
struct WaveOf : WaveBase {
    WaveOf() = default;
    explicit WaveOf(int index) { waveIdx = index; }

    std::vector<Sub> subWaveList = std::vector<Sub>(1);

    float GetSpawnDuration() const {
        float duration = 0;
        for (const Sub& subWave : subWaveList) duration += subWave.GetSpawnDuration();
        return duration;
    }

    int TotalCreepsInWave() const {
        int total = 0;
        for (const Sub& subWave : subWaveList) total += subWave.spawnCount;
        return total;
    }
};

struct Wave : WaveOf<SubWave> {
    using WaveOf::WaveOf;

    FIELDS(Wave, WaveBase, subWaveList)
};

struct WavePure : WaveOf<SubWavePure> {
    using WaveOf::WaveOf;
    explicit WavePure(const Wave& origin);

    // Rewrites the delays so that elites lead, the common creeps follow them and the boss comes last.
    void ApplyTimingRules();

    FIELDS(WavePure, WaveBase, subWaveList)
};

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "level_flow/waves/Wave.hpp"

// A value that grows with the wave index.
struct GenAttribute {
    float startValue = 1;
    float incrementRate = 1;
    float deviation = 0; // the random spread, as a fraction
    float limitMin = -1; // a negative limit is none
    float limitMax = -1;

    static GenAttribute Disabled() { return {.startValue = 0, .incrementRate = 0}; }
    void Disable() { startValue = incrementRate = deviation = 0; }

    float GetValue(int waveIdx) const;
    int GetValueInt(int waveIdx) const;

    RECORD_FIELDS(GenAttribute, startValue, incrementRate, deviation, limitMin, limitMax)
};

// A kind of creep that the generator may use.
struct GenItem {
    GenItem() = default;
    explicit GenItem(UnitCreep& unit);

    int unitPrefabID = 0;
    Ref<UnitCreep> prefab;
    bool enabled = true;
    int minWave = 0;
    int maxWave = -1; // below 1: no end
    GenAttribute attOdds;
    GenAttribute attInterval;

    bool enableHPOverride = true;
    bool enableSHOverride = true;
    bool enableSpeedOverride = true;
    bool enableRscOverride = true;
    GenAttribute attHP;
    GenAttribute attSH;
    GenAttribute attSpeed;
    std::vector<GenAttribute> attRscGain;

    bool IsAvailable(int waveIdx) const;
    float GetOdds(int waveIdx) const { return attOdds.GetValue(waveIdx); }
    float GetInterval(int waveIdx) const { return attInterval.GetValue(waveIdx); }
    float GetHP(int waveIdx) const { return enableHPOverride ? attHP.GetValue(waveIdx) : -1; }
    float GetSH(int waveIdx) const { return enableSHOverride ? attSH.GetValue(waveIdx) : -1; }
    float GetSpeed(int waveIdx) const { return enableSpeedOverride ? attSpeed.GetValue(waveIdx) : -1; }
    std::vector<std::int64_t> GetRscGain(int waveIdx) const;
    // Pads or cuts `attRscGain` to `count` entries.
    void VerifyRsc(int count);
    void SetAllOverride(bool flag);

    RECORD_FIELDS(GenItem, unitPrefabID, prefab, enabled, minWave, maxWave, attOdds, attInterval, enableHPOverride,
                  enableSHOverride, enableSpeedOverride, enableRscOverride, attHP, attSH, attSpeed, attRscGain)
};

// Makes the waves of endless mode.
class SpawnGenerator {
public:
    // An index drawn by its weight; -1 when there is no weight at all.
    static int ChooseOption(std::span<const float> odds);
    static int ChooseOption(int count);
    static void DebugDisplayList(std::span<const float> list, std::string_view text);

    void Init();
    // Warns and answers the default wave when it has nothing to make one from.
    WavePure Generate(int waveIdx);
    Wave GenerateWave(int waveIdx);
    // Matches `genItemList` to the creep database, keeping the items that it has.
    void UpdateUnitList();

    GenAttribute attSubWaveCount;
    GenAttribute attTotalUnitCount;
    GenAttribute attLifeGainOnCleared;
    std::vector<GenAttribute> attRscGainOnCleared;
    GenAttribute attPerkRscGainOnCleared;
    GenAttribute attAbilityRscGainOnCleared;
    float waveIntervalMin = 5;
    float waveIntervalMax = 10;
    bool useAllPath = false; // sub-waves take the starting paths in turn
    bool limitSubWaveCountToPath = true;
    bool similarSubWave = false; // all sub-waves copy the first
    std::vector<GenItem> genItemList;

private:
    std::optional<Wave> TryGenerate(int waveIdx);
    void FillRewards(Wave& wave) const;

    bool init = false;

    RECORD_FIELDS(SpawnGenerator, attSubWaveCount, attTotalUnitCount, attLifeGainOnCleared, attRscGainOnCleared,
                  attPerkRscGainOnCleared, attAbilityRscGainOnCleared, waveIntervalMin, waveIntervalMax, useAllPath,
                  limitSubWaveCountToPath, similarSubWave, genItemList)
};

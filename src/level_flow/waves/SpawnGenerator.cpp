/*
 * Turns weighted unit entries and attributes that grow with the wave index into one wave. A
 * request goes through TryGenerate, which sizes the resource lists on the first call, gathers the
 * entries available at that index with their odds, fills in the rewards, then draws an entry, a
 * delay and a path for each sub-wave. GetValue draws its random spread afresh at each call, so two
 * requests for one index can give different waves.
 */
#include "level_flow/waves/SpawnGenerator.hpp"

#include <numeric>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "units/UnitCreep.hpp"
#include "units/resources/RscManager.hpp"

namespace {

constexpr float MaxSubWaveDelay = 5;

float Sum(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

// Deals the starting paths out to a wave's sub-waves.
class PathDealer {
public:
    // The initialisers rely on the declaration order of the members: `weights` and `turn` read the
    // size of `paths`, which must be filled by then.
    explicit PathDealer(std::vector<Ref<Path>> starts)
        : paths(std::move(starts)), weights(paths.size(), 1.f), turn(SpawnGenerator::ChooseOption(Count())) {}

    int Count() const { return static_cast<int>(paths.size()); }

    Ref<Path> InTurn() {
        // It steps before it reads, and wraps at the end: with three paths and `turn` at 2, the
        // paths dealt are 0, 1, 2. The remainder needs at least one path, so TryGenerate checks
        // Count() before it deals.
        turn = (turn + 1) % Count();
        return paths[static_cast<std::size_t>(turn)];
    }

    // A path that has been dealt becomes less likely.
    Ref<Path> AtRandom() {
        const auto chosen = static_cast<std::size_t>(std::max(SpawnGenerator::ChooseOption(weights), 0));
        // With two paths, one deal leaves the weights 0.25 and 1, so the same path comes next with
        // a chance of one in five. The weight never reaches zero by this rule, so a path can be
        // dealt again.
        weights[chosen] *= 0.25f;
        return paths[chosen];
    }

private:
    std::vector<Ref<Path>> paths;
    std::vector<float> weights;
    int turn;
};

// Leaves `spawnCount` and `path` for the caller to set. A value whose override is switched off
// arrives as -1, which SpawnManager takes as "keep the template's value".
SubWave MakeSubWave(const GenItem& item, int waveIdx, float delay) {
    SubWave subWave;
    subWave.prefab = item.prefab;
    subWave.delay = delay;
    subWave.spacing = item.GetInterval(waveIdx);
    subWave.HP = item.GetHP(waveIdx);
    subWave.SH = item.GetSH(waveIdx);
    subWave.speed = item.GetSpeed(waveIdx);
    subWave.overrideRscGain = item.enableRscOverride;
    if (item.enableRscOverride) subWave.rscGain = item.GetRscGain(waveIdx);
    return subWave;
}

// Shares `total` creeps out by weight, at least one each.
void ShareCreeps(std::span<SubWave> subWaves, std::span<const float> weights, int total) {
    // Needs one weight for each sub-wave, in the same order. Shares are rounded one by one, so
    // they need not add up to `total`: weights 1, 1, 1 and a total of 10 give 3, 3, 3.
    const float sum = Sum(weights);
    for (std::size_t i = 0; i < subWaves.size(); ++i) {
        const float share = RoundHalfEven(weights[i] / sum * static_cast<float>(total));
        subWaves[i].spawnCount = std::max(1, static_cast<int>(share));
    }
}

} // namespace

float GenAttribute::GetValue(int waveIdx) const {
    // With a start of 10, a rate of 2 and wave 3 the base is 16; a deviation of 0.25 then spreads
    // it between 12 and 20. The limits come after the spread, so they hold for the final value.
    // Zero counts as a limit, and the upper one wins if the two cross.
    float value =
        (startValue + incrementRate * static_cast<float>(waveIdx)) * (1 + Random::Range(-deviation, deviation));
    if (limitMin >= 0) value = std::max(value, limitMin);
    if (limitMax >= 0) value = std::min(value, limitMax);
    return value;
}

int GenAttribute::GetValueInt(int waveIdx) const {
    return static_cast<int>(RoundHalfEven(GetValue(waveIdx)));
}

GenItem::GenItem(UnitCreep& unit) : unitPrefabID(unit.prefabID), prefab(unit) {
    VerifyRsc(RscManager::GetResourceCount());
}

bool GenItem::IsAvailable(int waveIdx) const {
    // A `maxWave` of 0 means no end, just as -1 does.
    return enabled && prefab && minWave <= waveIdx && (maxWave < 1 || maxWave >= waveIdx) && GetOdds(waveIdx) > 0;
}

std::vector<std::int64_t> GenItem::GetRscGain(int waveIdx) const {
    std::vector<std::int64_t> gain;
    gain.reserve(attRscGain.size());
    for (const GenAttribute& attribute : attRscGain) gain.push_back(std::max(attribute.GetValueInt(waveIdx), 0));
    return gain;
}

void GenItem::VerifyRsc(int count) {
    // Entries already there keep their settings. Added ones start and grow at zero, so they yield
    // no resource.
    attRscGain.resize(static_cast<std::size_t>(count), GenAttribute::Disabled());
}

void GenItem::SetAllOverride(bool flag) {
    enableHPOverride = enableSHOverride = enableSpeedOverride = enableRscOverride = flag;
}

int SpawnGenerator::ChooseOption(std::span<const float> odds) {
    const float sum = Sum(odds);
    if (sum <= 0) return -1;
    // Weights 1 and 3 give a draw from 0 to 4: below 1 picks index 0, the rest picks index 1. The
    // strict comparison keeps an entry of zero weight from being picked in the loop.
    const float drawn = Random::Range(0.f, sum);
    float running = 0;
    for (std::size_t i = 0; i < odds.size(); ++i) {
        running += odds[i];
        if (running > drawn) return static_cast<int>(i);
    }
    // Reached when the draw equals the full sum, so that no running total exceeds it.
    return 0;
}

int SpawnGenerator::ChooseOption(int count) {
    return Random::Range(0, count);
}

void SpawnGenerator::DebugDisplayList(std::span<const float> list, std::string_view text) {
    std::string line(text);
    for (const float value : list) line += fmt::format("{}  ", value);
    LogInfo("{}", line);
}

void SpawnGenerator::Init() {
    if (std::exchange(init, true)) return;
    const int resourceCount = RscManager::GetResourceCount();
    attRscGainOnCleared.resize(static_cast<std::size_t>(resourceCount), GenAttribute::Disabled());
    for (GenItem& item : genItemList) item.VerifyRsc(resourceCount);
}

WavePure SpawnGenerator::Generate(int waveIdx) {
    const std::optional<Wave> wave = TryGenerate(waveIdx);
    return wave ? WavePure(*wave) : WavePure(waveIdx);
}

Wave SpawnGenerator::GenerateWave(int waveIdx) {
    return TryGenerate(waveIdx).value_or(Wave(waveIdx));
}

std::optional<Wave> SpawnGenerator::TryGenerate(int waveIdx) {
    const auto fail = [waveIdx](std::string_view reason) {
        LogWarning("Error generating wave-{}, {}", waveIdx, reason);
        return std::nullopt;
    };

    Init();
    if (genItemList.empty()) return fail("there's no unit information");
    const int total = std::max(attTotalUnitCount.GetValueInt(waveIdx), 1);
    // No more sub-waves than creeps, so that the even split below gives each at least one: 7
    // creeps and 10 wanted sub-waves make 7. A count of zero or less yields a wave without
    // sub-waves.
    int count = std::min(total, attSubWaveCount.GetValueInt(waveIdx));

    std::vector<const GenItem*> items;
    std::vector<float> odds;
    for (const GenItem& item : genItemList) {
        if (!item.IsAvailable(waveIdx)) continue;
        items.push_back(&item);
        // The odds are drawn again here, apart from the draw in IsAvailable, and may come out
        // negative this time; hence the clamp.
        odds.push_back(std::max(item.GetOdds(waveIdx), 0.f));
    }
    // This also covers an empty list. Past this point ChooseOption cannot answer -1, which matters
    // because its result is cast to an unsigned index.
    if (Sum(odds) <= 0) return fail("no unit is eligible");

    Wave wave(waveIdx);
    FillRewards(wave);
    PathDealer paths(Path::GetAllStartingPath());
    if (paths.Count() == 0) return fail("there's no starting path");
    if (limitSubWaveCountToPath) count = std::min(count, paths.Count());

    wave.subWaveList.clear();
    std::vector<float> chosenOdds;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && similarSubWave) {
            // The copy takes over the first sub-wave's zero delay, its count and its drawn values;
            // only the path is chosen anew below.
            wave.subWaveList.push_back(wave.subWaveList.front());
        } else {
            const auto chosen = static_cast<std::size_t>(ChooseOption(odds));
            const float delay = i == 0 ? 0 : Random::Range(0.f, MaxSubWaveDelay);
            wave.subWaveList.push_back(MakeSubWave(*items[chosen], waveIdx, delay));
            // An even split, rounded down: 10 creeps in 3 sub-waves make 3 each. ShareCreeps
            // replaces it when the sub-waves differ and there are at least two.
            wave.subWaveList.back().spawnCount = total / count;
            chosenOdds.push_back(odds[chosen]);
        }
        // Paths go in turn only if there are enough sub-waves to reach every path; otherwise they
        // are drawn.
        wave.subWaveList.back().path = useAllPath && count >= paths.Count() ? paths.InTurn() : paths.AtRandom();
    }
    if (!similarSubWave && count >= 2) ShareCreeps(wave.subWaveList, chosenOdds, total);
    return wave;
}

void SpawnGenerator::FillRewards(Wave& wave) const {
    wave.timeToNextWave = Random::Range(waveIntervalMin, waveIntervalMax);
    wave.lifeGainOnCleared = attLifeGainOnCleared.GetValueInt(wave.waveIdx);
    for (const GenAttribute& attribute : attRscGainOnCleared) {
        wave.rscGainOnCleared.push_back(static_cast<float>(attribute.GetValueInt(wave.waveIdx)));
    }
    wave.perkRscGainOnCleared = attPerkRscGainOnCleared.GetValueInt(wave.waveIdx);
    wave.abilityRscGainOnCleared = attAbilityRscGainOnCleared.GetValueInt(wave.waveIdx);
}

// The new list follows the database's order and drops entries whose creep is no longer in it.
// Creeps that share an id each get a copy of the first matching entry. Entries are copied, not
// moved, because later searches still read the old list.
void SpawnGenerator::UpdateUnitList() {
    std::vector<GenItem> items;
    for (const Ref<UnitCreep>& creep : Creep_DB::GetList()) {
        const auto kept = std::ranges::find(genItemList, creep->prefabID, &GenItem::unitPrefabID);
        items.push_back(kept != genItemList.end() ? *kept : GenItem(*creep));
    }
    genItemList = std::move(items);
}

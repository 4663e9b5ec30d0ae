/*
 * Names the sounds that the table's rows and the callers share. Counting goes on after `MaxValue`,
 * so `PeaShoot` is 256 and `BossMusic` 273, and `MaxValue` is not the upper bound.
 */
#pragma once

#include "engine/content/Fields.hpp"

// The values are fixed. `MaxValue` means no sound.
enum class SoundName {
    MusicBackground,
    Click,
    Win,
    Lose,
    PistolShoot,
    ShotGunShoot,
    RifleShoot,
    GatlingShoot,
    RocketShoot,
    TankShoot,
    LaserShoot,
    FlameShoot,
    TeslaShoot,
    MaxValue = 255,
    PeaShoot,
    BombnutShoot,
    BubbleShoot,
    DurianShoot,
    FirePeaShoot,
    FireThornShoot,
    StarShoot,
    ThornShoot,
    UVBeamShoot,
    WaterBeamShoot,
    MergeSuccess,
    SlotUnlock,
    StageClear,
    BossNotice,
    FrenzyFire,
    UnlockUnit,
    NutShoot,
    // A new name belongs after this one, since inserting it higher up would shift the values that
    // follow.
    BossMusic,
};
// This list is kept by hand and must gain each new enumerator too.
ENUM_NAMES(SoundName, MusicBackground, Click, Win, Lose, PistolShoot, ShotGunShoot, RifleShoot, GatlingShoot,
           RocketShoot, TankShoot, LaserShoot, FlameShoot, TeslaShoot, MaxValue, PeaShoot, BombnutShoot, BubbleShoot,
           DurianShoot, FirePeaShoot, FireThornShoot, StarShoot, ThornShoot, UVBeamShoot, WaterBeamShoot, MergeSuccess,
           SlotUnlock, StageClear, BossNotice, FrenzyFire, UnlockUnit, NutShoot, BossMusic)

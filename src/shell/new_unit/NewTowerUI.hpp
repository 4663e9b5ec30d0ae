#pragma once

#include <map>

#include "engine/core/ProcessWide.hpp"
#include "shell/new_unit/NewUnitPopup.hpp"

class UnitTower;

// The new unit on a flat card.
class NewTowerUI final : public NewUnitPopup {
public:
    // The new unit's template. The board sets it before it requests the popup.
    static inline auto& unitUnlock = ProcessWide<Ref<UnitTower>>();

    NewTowerUI() : NewUnitPopup(/*showsRectangle=*/false) {}

    // Gold by unit level, from 1. It is worked out on first use and kept for the run.
    static const std::map<int, int>& RewardDic();
    static Routine WaitSecondsRealTimeAndExecute(float delay, std::function<void()> action);

    void OnClose(bool /*watchedVideo*/) override { Hide(); }

    Ref<Image> towerIcon;

private:
    int RewardFor(int level) override { return RewardDic().at(level); }
    void OnShown() override;

    FIELDS(NewTowerUI, NewUnitPopup, towerIcon)
};

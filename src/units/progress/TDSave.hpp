#pragma once

#include <vector>

// The framework's progress in the preference store, apart from the game's own. The readers apply nothing and the
// writers do not flush.
namespace TDSave {
// The highest level, and the resources and perks cached at the end of the last won battle.
void SaveGeneralProgress();
void SavePerks(int perkRsc, const std::vector<int>& purchasedIDs);

std::vector<int> LoadRsc();
int LoadPerkRsc();
std::vector<int> LoadPerk();
} // namespace TDSave

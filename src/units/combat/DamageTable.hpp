#pragma once

#include <vector>

struct ArmorType;
struct DAType;

// How well each damage type does against each armour type. The table is loaded at its first use.
namespace DamageTable {
void Init();
// Reads the table afresh; warns, and keeps what it has, when there is none.
void LoadPrefab();
// Negative ids count as 0; outside the table the factor is 1.
float GetModifier(int armorID, int dmgID);
const std::vector<ArmorType>& GetAllArmorType();
const std::vector<DAType>& GetAllDamageType();
} // namespace DamageTable

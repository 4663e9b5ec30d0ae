#pragma once

// The components and assets of level_flow, units and board, and of every layer below them.
void RegisterBattleTypes();

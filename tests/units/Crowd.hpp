#pragma once

class Engine;

// A battle that never ends, for tests and benchmarks: the game's own creeps, too tough to die, walk round a ring while
// twelve of its towers fire two projectiles a second each.
namespace Crowd {
// Loads the scene into a fresh engine and runs it until the towers are firing.
void Start(Engine& engine, int creepCount);
// Runs on for a few seconds: every creep is still there, and the towers hit as often as they should.
bool IsStillFought(Engine& engine, int creepCount);
double TotalHP();
} // namespace Crowd

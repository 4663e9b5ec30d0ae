/*
 * Declares the one call that registers the engine's animation types.
 */
#pragma once

void RegisterAnimationTypes();

/*
 * Declares the one call that registers the player-state types.
 */
#pragma once

void RegisterPlayerStateTypes();

/*
 * Declares the call that registers the board's types with the engine.
 */
#pragma once

void RegisterBoardTypes();

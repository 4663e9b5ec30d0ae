/*
 * Declares the one function that registers the unit types.
 */
#pragma once

void RegisterUnitsTypes();

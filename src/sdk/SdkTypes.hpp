/*
 * Declares the one call that registers the types of this folder.
 */
#pragma once

void RegisterSdkTypes();

/*
 * Declares the one call that registers the foundation's and the SDK's types.
 */
#pragma once

void RegisterFoundationTypes();

/*
 * Declares the one call that registers the framework's interface types.
 */
#pragma once

void RegisterFrameworkUiTypes();

/*
 * Declares the single call that registers the render types.
 */
#pragma once

void RegisterRenderTypes();

#pragma once

#include <cstdlib>
#include <string>

#include "engine/desktop/OffscreenView.hpp"
#include "engine/host/Engine.hpp"
#include "engine/render/Bitmap.hpp"

// Draws frames for a test. To look at them, name a folder in the environment variable MERGEHOLD_SHOTS.
class Photographer {
public:
    // Runs one frame.
    Bitmap Take(Engine& engine, const std::string& name) {
        engine.Step(Engine::FrameSeconds, [this] { view.Draw(); });
        if (const char* folder = std::getenv("MERGEHOLD_SHOTS"))
            view.SavePng(std::filesystem::path(folder) / (name + ".png"));
        return view.Pixels();
    }

private:
    OffscreenView view;
};

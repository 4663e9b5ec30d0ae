#pragma once

#include <cstdlib>
#include <string>

#include "engine/desktop/OffscreenView.hpp"
#include "engine/host/Engine.hpp"
#include "engine/render/Bitmap.hpp"

// Draws frames for a test. To look at them, name a folder in the environment variable MERGEHOLD_SHOTS.
class Photographer {
public:
    static bool KeepsPictures() { return Folder() != nullptr; }

    // Runs one frame.
    Bitmap Take(Engine& engine, const std::string& name) {
        engine.Step(Engine::FrameSeconds, [this] { view.Draw(); });
        if (KeepsPictures()) view.SavePng(std::filesystem::path(Folder()) / (name + ".png"));
        return view.Pixels();
    }

private:
    static const char* Folder() { return std::getenv("MERGEHOLD_SHOTS"); }

    OffscreenView view;
};

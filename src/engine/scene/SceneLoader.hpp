#pragma once

#include <atomic>
#include <optional>

#include "engine/core/Worker.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scenes.hpp"

// Carries one scene from its file into the world: the files are parsed on a worker, the objects built on the main
// thread, and the swap made at the start of a frame. Game code goes through `Scenes`.
class SceneLoader {
public:
    static SceneLoader& Instance();

    // Replaces a load that is still under way.
    std::shared_ptr<SceneLoad> Begin(std::string_view name, Activation activation, bool inBackground);
    void Step();
    void Abandon();

    std::string activeName;
    bool unloading = false;
    Signal<const std::string&> onLoaded;

private:
    // Written by the worker.
    struct Parsing {
        std::atomic<float> share = 0;
        std::atomic<bool> done = false;
    };

    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> load;
        std::shared_ptr<Parsing> parsing; // null when it is left to the main thread
        std::vector<Lifecycle::Tree> objects;
    };

    void FollowParsing();

    std::optional<Pending> pending;
    std::optional<Worker> worker;
};

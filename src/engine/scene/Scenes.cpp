/*
 * Takes one requested scene at a time from its files into the running world. Begin records the
 * request in `pending`, with or without a worker that parses ahead, and Step follows the parsing,
 * builds the objects and swaps the scenes. A load's progress doubles as its state: `Loaded` means
 * that the objects are built, 1 that the load is over.
 */
#include "engine/scene/Scenes.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/ResourceStore.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace {

// Parsing gets most of the way, because building the objects takes a single frame.
constexpr float ParsedProgress = 0.85f;

SceneLoader& loader = ProcessWide<SceneLoader>();

std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

SceneObject* FindUnder(SceneObject& object, std::string_view path, Inactive inactive) {
    if (!object.IsActiveSelf() && inactive == Inactive::Skip) return nullptr;
    if (object.HasPathEnding(path)) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindUnder(*child, path, inactive)) return found;
    }
    return nullptr;
}

} // namespace

SceneLoader& SceneLoader::Instance() {
    return loader;
}

std::shared_ptr<SceneLoad> SceneLoader::Begin(std::string_view name, Activation activation, bool inBackground) {
    auto load = std::make_shared<SceneLoad>();
    ContentFiles& files = ResourceStore::Instance().files;
    if (files.Locate(ScenePath(name)).empty()) {
        LogError("There is no scene \"{}\"", name);
        load->progress = 1;
        return load;
    }

    // Code that waits for the replaced load to be done would otherwise wait for ever.
    if (pending) pending->load->progress = 1;
    load->held = activation == Activation::Held;
    pending = {std::string(name), load, inBackground ? std::make_shared<Parsing>() : nullptr};
    if (inBackground) {
        if (!worker) worker.emplace();
        // The job holds its own share of the Parsing, so it can still write there after another
        // Begin has replaced `pending`.
        worker->Post([&files, path = ScenePath(name), parsing = pending->parsing] {
            files.Prefetch(path, [&](float share) { parsing->share = share; });
            parsing->done = true;
        });
        FollowParsing();
    }
    return load;
}

void SceneLoader::FollowParsing() {
    float& progress = pending->load->progress;
    // A fully parsed scene stands at 0.85. That has to stay below `Loaded`, 0.9, or Step would
    // take the objects as built and enter an empty scene.
    progress = std::max(progress, pending->parsing->share * ParsedProgress);
}

void SceneLoader::Step() {
    if (!pending) return;
    if (pending->parsing && !pending->parsing->done) return FollowParsing();
    // Emptied before the swap, so a Begin from code that the swap runs leaves its request for the
    // next Step.
    Pending next = *std::exchange(pending, std::nullopt);
    if (next.load->progress < SceneLoad::Loaded) {
        next.objects = ResourceStore::Instance().BuildScene(ScenePath(next.name));
        next.load->progress = SceneLoad::Loaded;
    }
    if (next.load->held) {
        // Put back with its objects built; later Steps skip the building and look at `held` again.
        pending = std::move(next);
        return;
    }

    unloading = true;
    Lifecycle::LeaveScene();
    unloading = false;
    // The name changes after the old objects have left and before the new ones wake, so both see
    // the name of their own scene.
    activeName = next.name;
    Lifecycle::EnterScene(std::move(next.objects));
    next.load->progress = 1;
    Guarded([&] { onLoaded(next.name); });
}

void SceneLoader::Abandon() {
    worker.reset();
    pending.reset();
}

const std::string& Scenes::ActiveName() {
    return loader.activeName;
}

bool Scenes::Load(std::string_view name) {
    return !loader.Begin(name, Activation::WhenLoaded, false)->IsDone();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, Activation activation) {
    return loader.Begin(name, activation, true);
}

bool Scenes::IsUnloading() {
    return loader.unloading;
}

Signal<const std::string&>& Scenes::OnLoaded() {
    return loader.onLoaded;
}

std::vector<SceneObject*> Scenes::Roots() {
    return Lifecycle::Roots();
}

SceneObject* Scenes::FindObject(std::string_view path, Inactive inactive) {
    for (SceneObject* root : Roots()) {
        if (SceneObject* found = FindUnder(*root, path, inactive)) return found;
    }
    return nullptr;
}

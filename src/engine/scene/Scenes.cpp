#include "engine/scene/Scenes.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/ResourceStore.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace {

constexpr float ParsingProgress = 0.45f;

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

    if (pending) pending->load->progress = 1;
    load->held = activation == Activation::Held;
    pending = {std::string(name), load, std::make_shared<std::atomic<bool>>(!inBackground)};
    if (inBackground) {
        if (!worker) worker.emplace();
        worker->Post([&files, path = ScenePath(name), parsed = pending->parsed] {
            files.Prefetch(path);
            *parsed = true;
        });
        load->progress = ParsingProgress;
    }
    return load;
}

void SceneLoader::Step() {
    if (!pending || !*pending->parsed) return;
    Pending next = *std::exchange(pending, std::nullopt);
    if (next.load->progress < SceneLoad::Loaded) {
        next.objects = ResourceStore::Instance().BuildScene(ScenePath(next.name));
        next.load->progress = SceneLoad::Loaded;
    }
    if (next.load->held) {
        pending = std::move(next);
        return;
    }

    unloading = true;
    Lifecycle::LeaveScene();
    unloading = false;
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

void Scenes::Load(std::string_view name) {
    loader.Begin(name, Activation::WhenLoaded, false);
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

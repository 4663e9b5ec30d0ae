/*
 * Opens windows from templates and keeps them by path, so a second request finds the one already
 * open. Each window has a routine that runs for its whole life, fading it in, waiting, and
 * destroying it after the fade out. `CloseAll` only has to make a window's group stop taking input
 * for that routine to finish.
 */
#include "engine/ui/Window.hpp"

#include <map>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"

namespace {

constexpr float FadeSeconds = 0.15f;

auto& layer = ProcessWide<Ref<SceneObject>>();
// The references turn null when a window is destroyed, so a leftover entry counts as closed and is
// overwritten at the next opening.
auto& opened = ProcessWide<std::map<std::string, Ref<Window>, std::less<>>>();

SceneObject& Layer() {
    if (!layer) {
        layer = SceneObject::Create("Windows");
        layer->Add<CanvasScaler>().MatchByAspect();
        layer->Add<Canvas>().sortingOrder = Windows::SortingOrder;
    }
    return *layer;
}

// A window that stops taking input is on its way out.
Routine FadeInAndOut(Ref<CanvasGroup> group) {
    group->alpha = 0;
    while (group->interactable || group->alpha > 0) {
        co_await NextFrame();
        // A frame of 0.03 seconds moves the alpha by 0.2. A window closed halfway through its fade
        // in goes down from where it is.
        group->alpha = Clamp01(group->alpha + (group->interactable ? 1 : -1) * Time::RealDelta() / FadeSeconds);
    }
    Destroy(group->Owner());
}

Window* Find(std::string_view path) {
    const auto found = opened.find(path);
    return found == opened.end() ? nullptr : found->second.Get();
}

} // namespace

Window* Windows::Open(std::string_view path) {
    Window* window = Find(path);
    if (!window) {
        const Window* original = Resources::Load<Window>(path);
        if (!original) {
            LogError("There is no window at {}", path);
            return nullptr;
        }
        window = &Instantiate(*original, &Layer());
        opened.insert_or_assign(std::string(path), Ref(window));
        window->Owner().SetActive(true);
        window->StartRoutine(FadeInAndOut(window->Owner().GetOrAdd<CanvasGroup>()));
    }
    window->OnPropertiesSet();
    return window;
}

bool Windows::IsOpen(std::string_view path) {
    return Find(path) != nullptr;
}

void Windows::CloseAll(bool animated) {
    // The map is emptied first, so a window that is fading out no longer counts as open, and
    // opening its path again makes a new one.
    for (const auto& [path, window] : std::exchange(opened, {})) {
        if (!window) continue;
        CanvasGroup& group = window->Owner().GetOrAdd<CanvasGroup>();
        group.interactable = group.blocksPointer = false;
        if (!animated || !window->Owner().IsActive()) Destroy(window->Owner());
    }
}

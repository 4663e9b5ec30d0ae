/*
 * Keeps the enabled drawables in a process-wide list, joined in OnEnabled and left in OnDisabled;
 * Running copies it into a vector of pointers that doesn't follow later changes.
 */
#include "engine/render/Drawable.hpp"

#include "engine/core/ProcessWide.hpp"

namespace {

auto& drawables = ProcessWide<LiveList<Drawable>>();

} // namespace

std::vector<Drawable*> Drawable::Running() {
    std::vector<Drawable*> all;
    all.reserve(drawables.Size());
    drawables.ForEach([&](Drawable& member) { all.push_back(&member); });
    return all;
}

void Drawable::OnEnabled() {
    drawables.Add(*this, drawLink);
}

void Drawable::OnDisabled() {
    drawables.Remove(drawLink);
}

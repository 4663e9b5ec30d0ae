/*
 * Keeps the enabled mesh renderers in a process-wide list through OnEnabled and OnDisabled, and
 * hands out a snapshot of it; the drawing itself happens elsewhere, from the public fields.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/ProcessWide.hpp"

namespace {

auto& renderers = ProcessWide<LiveList<MeshRenderer>>();

} // namespace

std::vector<MeshRenderer*> MeshRenderer::Running() {
    std::vector<MeshRenderer*> all;
    all.reserve(renderers.Size());
    renderers.ForEach([&](MeshRenderer& member) { all.push_back(&member); });
    return all;
}

void MeshRenderer::OnEnabled() {
    renderers.Add(*this, link);
}

void MeshRenderer::OnDisabled() {
    renderers.Remove(link);
}

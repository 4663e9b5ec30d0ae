/*
 * Poses animated objects by writing straight into them, after noting each old value in one of two
 * lists that the destructor plays back. The constructor applies each animator's state clip and
 * then its overlay, which builds on the pose the first one left. The saved pointers are raw, so
 * the objects and components touched must outlive this one.
 */
#include "engine/animation/ScopedPoses.hpp"

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiElement.hpp"

ScopedPoses::ScopedPoses() {
    Animator::Running().ForEach([&](const Animator& animator) {
        Apply(animator.Owner(), animator.StatePlayhead());
        Apply(animator.Owner(), animator.OverlayPlayhead());
    });
}

// Backwards, since several clips may have touched one object.
ScopedPoses::~ScopedPoses() {
    // Two tints on a colour A save A and then A * t1, so only undoing the newest first ends at A.
    for (auto saved = colors.rbegin(); saved != colors.rend(); ++saved) *saved->place = saved->value;
    for (auto saved = objects.rbegin(); saved != objects.rend(); ++saved) {
        saved->object->SetLocalPosition(saved->position);
        saved->object->SetLocalRotation(saved->rotation);
        saved->object->SetLocalScale(saved->scale);
        saved->object->SetActive(saved->active);
    }
}

void ScopedPoses::Apply(SceneObject& root, Animator::Playhead playhead) {
    if (!playhead.clip) return;
    const float t = playhead.seconds / playhead.clip->length;
    for (const Track& track : playhead.clip->tracks) {
        SceneObject* part = track.path.empty() ? &root : root.FindChild(track.path);
        if (!part) continue;
        // The rest is whatever stands now, perhaps already posed by an earlier clip, and the
        // track's values are offsets from it.
        const SavedObject rest{part, part->LocalPosition(), part->LocalRotation(), part->LocalScale(),
                               part->IsActiveSelf()};
        objects.push_back(rest);
        part->SetLocalPosition(rest.position + track.position.At(t));
        part->SetLocalScale(rest.scale * track.scale.At(t, Vec3(1)));
        if (!track.rotation.IsEmpty()) part->SetLocalRotation(rest.rotation * Euler(track.rotation.At(t)));
        if (!track.active.IsEmpty()) part->SetActive(track.active.At(t) >= 0.5f);
        if (!track.tint.IsEmpty() || !track.flash.IsEmpty()) Paint(*part, track.tint.At(t), track.flash.At(t));
    }
}

// Reaches the whole subtree. Tints multiply where tracks overlap, while of several flashes the
// strongest wins.
void ScopedPoses::Paint(const SceneObject& object, Color tint, float flash) {
    if (auto* mesh = object.Get<MeshRenderer>()) {
        Change(mesh->tint, mesh->tint * tint);
        Change(mesh->flash, mesh->flash.WithAlpha(std::max(mesh->flash.a, flash)));
    }
    if (auto* sprite = object.Get<SpriteRenderer>()) Change(sprite->color, sprite->color * tint);
    if (auto* graphic = object.Get<Graphic>()) Change(graphic->color, graphic->color * tint);
    for (const SceneObject* child : object.Children()) Paint(*child, tint, flash);
}

void ScopedPoses::Change(Color& place, Color value) {
    colors.push_back({&place, place});
    place = value;
}

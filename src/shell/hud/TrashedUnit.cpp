#include "shell/hud/TrashedUnit.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Image.hpp"

namespace {

// The bin's look gulps at the same moment (Animations/UI/GulpClip).
constexpr float FallSeconds = 0.25f;
// The finger would hide the picture where it was let go, so it starts this far above, in canvas units.
constexpr float StartAbove = 110;
// Until the puff has gone.
constexpr float ShownSeconds = 1;

void PlaceAbove(SceneObject& object, Vec2 screenPoint) {
    object.SetPosition({screenPoint, 0});
    object.SetLocalPosition(object.LocalPosition() + Vec3{0, StartAbove, 0});
}

} // namespace

void TrashedUnit::Hold(const Ref<Sprite>& sprite, Vec2 screenPoint) {
    held->sprite = sprite;
    PlaceAbove(held->Owner(), screenPoint);
    held->Owner().SetActive(true);
}

void TrashedUnit::LetGo() {
    held->Owner().SetActive(false);
}

void TrashedUnit::Play(const Ref<Sprite>& sprite, Vec2 screenPoint) {
    LetGo();
    fall.Kill();
    // Starts the puff, the gulp and this object's wait afresh.
    Owner().SetActive(false);
    Owner().SetActive(true);
    picture->sprite = sprite;
    SceneObject& falling = picture->Owner();
    PlaceAbove(falling, screenPoint);
    falling.SetLocalScale(1);
    fall = Sequence(falling)
               .Append(Tweens::LocalMove(falling, {}, FallSeconds).SetEase(Ease::InQuad))
               .Join(Tweens::Scale(falling, 0, FallSeconds).SetEase(Ease::InQuad))
               .SetUnscaled();
    StartRoutine(HideWhenSettled());
}

Routine TrashedUnit::HideWhenSettled() {
    co_await RealSeconds(ShownSeconds);
    Owner().SetActive(false);
}

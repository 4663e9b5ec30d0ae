/*
 * Stages a merge as a chain: DoShow clears the last run and starts a routine, the routine places
 * two old models and slides them to the middle, and the left slide's end hides that model and
 * grows the new one. isTweening spans the whole chain, from the start of Show to the end of the
 * growth. CleanUp can break in at any stage and leaves nothing of the models behind.
 */
#include "shell/new_unit/MergerController.hpp"

#include "engine/animation/Tweens.hpp"
#include "foundation/pools/ParticlesFXActivater.hpp"
#include "shell/new_unit/ModelController.hpp"
#include "shell/new_unit/ModelList.hpp"

namespace {

constexpr float SlideSeconds = 1;
constexpr float GrowSeconds = 1;

void Place(SceneObject& model, const SpawnInfo& spawn) {
    model.SetLocalPosition(spawn.initialPosition);
    model.SetLocalRotation(Euler(spawn.initialRotation));
}

void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) SetLayerBelow(*child, layer);
}

Tween SlideToMiddle(SceneObject& model) {
    return Tweens::LocalMoveX(model, 0, SlideSeconds).SetEase(Ease::InCubic).SetUnscaled();
}

} // namespace

void MergerController::DoShow(int targetRank, std::function<void()> onShowNewUnit) {
    CleanUp();
    const int lastRank = static_cast<int>(modelList->models.size()) - 1;
    // Rank 0 has no rank before it, so it becomes 1, and ranks past the list show the last model.
    // With 10 templates, 12 becomes 9 and two models of rank 8 slide.
    StartRoutine(Show(std::clamp(targetRank, 1, lastRank), std::move(onShowNewUnit)));
}

Routine MergerController::Show(int rank, std::function<void()> onShowNewUnit) {
    isTweening = true;
    leftUnit = CreateModel(rank - 1);
    rightUnit = CreateModel(rank - 1);
    Place(*leftUnit, leftSpawn);
    Place(*rightUnit, rightSpawn);
    co_await EndOfFrame();

    // The left slide alone carries the chain on; the right one just hides its model, so the new
    // unit is grown once.
    leftSeq = SlideToMiddle(*leftUnit).OnComplete([this, rank, onShowNewUnit] {
        leftUnit->SetActive(false);
        GrowNewUnit(rank, onShowNewUnit);
    });
    rightSeq = SlideToMiddle(*rightUnit).OnComplete([this] { rightUnit->SetActive(false); });
}

SceneObject& MergerController::CreateModel(int rank) {
    SceneObject& model = Instantiate(*modelList->models[rank], &Owner());
    SetLayerBelow(model, Owner().Layer());
    return model;
}

void MergerController::GrowNewUnit(int rank, const std::function<void()>& onShowNewUnit) {
    newUnit = CreateModel(rank);
    newUnit->GetOrAdd<ModelController>().DoIdle();
    Place(*newUnit, centerSpawn);
    // Scale 0 hides the model until the tween below brings it up, past full size and back to 1.
    newUnit->SetLocalScale(0);
    if (lightingFX) {
        SetLayerBelow(lightingFX->Owner(), Owner().Layer());
        lightingFX->PlayFX();
    }
    if (onShowNewUnit) onShowNewUnit();
    Tweens::Scale(*newUnit, 1, GrowSeconds).SetEase(Ease::OutBack).SetUnscaled().OnComplete([this] {
        isTweening = false;
    });
}

void MergerController::CompleteTweenImmediately() {
    if (!isTweening) return;
    // isTweening stays true during the growth, so the handles are emptied here: a second skip then
    // finds no slide to complete and cannot grow another unit.
    std::exchange(leftSeq, {}).Complete();
    std::exchange(rightSeq, {}).Complete();
}

void MergerController::CleanUp() {
    StopAllRoutines();
    leftSeq.Kill();
    rightSeq.Kill();
    isTweening = false;
    if (lightingFX) lightingFX->Hide();
    for (Ref<SceneObject>* model : {&newUnit, &leftUnit, &rightUnit}) {
        if (*model) Destroy(*std::exchange(*model, nullptr));
    }
}

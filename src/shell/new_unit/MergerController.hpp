#pragma once

#include <functional>

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class ModelList;
class ParticlesFXActivater;

// A local pose.
struct SpawnInfo {
    Vec3 initialPosition;
    Vec3 initialRotation;

    RECORD_FIELDS(SpawnInfo, initialPosition, initialRotation)
};

// Stages a merge below its object and on that object's layer, on real time.
class MergerController final : public Component {
public:
    // Slides two models of the rank before into each other, then calls back and grows one of `targetRank`.
    void DoShow(int targetRank, std::function<void()> onShowNewUnit);
    // Skips the slide; the growth takes its time.
    void CompleteTweenImmediately();
    void CleanUp();
    bool IsTweening() const { return isTweening; }

private:
    Routine Show(int rank, std::function<void()> onShowNewUnit);
    SceneObject& CreateModel(int rank);
    void GrowNewUnit(int rank, const std::function<void()>& onShowNewUnit);

    Ref<ModelList> modelList;
    Ref<ParticlesFXActivater> lightingFX;
    SpawnInfo leftSpawn;
    SpawnInfo rightSpawn;
    SpawnInfo centerSpawn;

    bool isTweening = false;
    Tween leftSeq;
    Tween rightSeq;
    Ref<SceneObject> leftUnit;
    Ref<SceneObject> rightUnit;
    Ref<SceneObject> newUnit;

    FIELDS(MergerController, Component, modelList, lightingFX, leftSpawn, rightSpawn, centerSpawn)
};

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.hpp"

// Brings objects into the scene and out of it, and calls their components' hooks. For the engine and its pools.
class Lifecycle {
public:
    using Tree = std::unique_ptr<SceneObject>;

    // Dormant trees, which is what templates and scenes that are still loading are made of.
    static Tree CreateDormant(std::string name);
    static Tree CopyDormant(const SceneObject& original);
    static SceneObject& Attach(Tree child, SceneObject& parent);

    // Puts a tree under `parent`, or among the roots, without waking it yet.
    static SceneObject& Enter(Tree tree, SceneObject* parent);
    // Destroys every root that is not kept across scenes.
    static void LeaveScene();
    // All of `trees` are in the scene, and active, before the first of them wakes.
    static void EnterScene(std::vector<Tree> trees);
    static std::vector<SceneObject*> Roots();

    static void Reparent(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    // Runs whichever hooks a change of activity calls for.
    static void Refresh(SceneObject& object);
    static void Settle(Component& component);

    static void Doom(SceneObject& object, float delay);
    static void Doom(Component& component);
    static void Dispose(SceneObject& object);

    // The frame's phases.
    static void RunFirstFrames();
    static void RunFixedStep();
    static void RunFrame();
    static void DisposeDoomed();

    // The last component that changed the pause as it heard, if one did.
    static Ref<Component> ReportPause(bool paused);
    static void ReportQuit();
    // Frees every object without running a hook.
    static void Shutdown();

private:
    static void Link(SceneObject& object, SceneObject* parent, bool keepWorldPose);
    static void Unlink(SceneObject& object);
    static void MarkActivity(SceneObject& object);
    static void SettleMarked(std::size_t first);
    static void Retire(Component& component);
    static Tree CopyShape(const SceneObject& original, InstanceMap& instances);
    template <class Hook>
    static void ForEachAwake(Hook hook);
};

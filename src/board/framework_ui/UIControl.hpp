#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

// Holds the interface options of a battle scene, and routes presses to selection, building and abilities.
// Without one in the scene, the options answer their defaults.
class UIControl : public Component {
public:
    enum class BuildMode { PointNBuild, DragNDrop };
    NESTED_ENUM_NAMES(BuildMode, PointNBuild, DragNDrop)
    enum class TargetMode { DragNDrop, SelectNDeploy };
    NESTED_ENUM_NAMES(TargetMode, DragNDrop, SelectNDeploy)

    bool isGameScene = true;
    // Buttons that build, cast, upgrade or sell need a second tap to confirm.
    bool touchMode = false;
    BuildMode buildMode = BuildMode::PointNBuild;
    bool disableCameraDragOnDragNDrop = true;
    // From the pointer to the dragged unit, in pixels.
    Vec2 dragNDropOffset;
    bool usePieMenuForBuild = false;
    TargetMode targetMode = TargetMode::DragNDrop;
    bool alwaysShowHPOverlay = false;
    bool showTextOverlay = false;
    float scaleReferenceWidth = 1366;

    static inline auto& instance = ProcessWide<Ref<UIControl>>();

    static bool InTouchMode() { return instance && instance->touchMode; }
    static bool IsGameScene() { return instance && instance->isGameScene; }
    static bool UseDragNDropMode() { return instance && instance->buildMode == BuildMode::DragNDrop; }
    static bool UsePointNBuildMode() { return !UseDragNDropMode(); }
    static bool UsePieMenuForBuild() { return instance && instance->usePieMenuForBuild; }
    static bool DisableCameraDragOnDragNDrop() { return !instance || instance->disableCameraDragOnDragNDrop; }
    static bool UseDragNDropTgtMode() { return !UseSelectNDeployTgtMode(); }
    static bool UseSelectNDeployTgtMode() { return instance && instance->targetMode == TargetMode::SelectNDeploy; }
    static bool AlwaysShowHPOverlay() { return instance && instance->alwaysShowHPOverlay; }
    static bool ShowTextOverlay() { return instance && instance->showTextOverlay; }
    static float GetScaleReferenceWidth() { return instance ? instance->scaleReferenceWidth : 1366; }

    static bool InTargetSelectionMode();
    // Under `SelectNDeploy` the ability waits for the next tap, once the one that chose it is over.
    static void SelectAbility(int idx);
    static void ClearSelectedAbility();
    static int GetPendingAbilityIdx() { return instance ? instance->pendingAbilityIdx : -1; }

    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Routine ArmAfterRelease(int idx);
    void HandleRelease();

    int pendingAbilityIdx = -1;
    RoutineHandle arming;
    bool wasCursorOnUI = false;

    FIELDS(UIControl, Component, isGameScene, touchMode, buildMode, disableCameraDragOnDragNDrop, dragNDropOffset,
           usePieMenuForBuild, targetMode, alwaysShowHPOverlay, showTextOverlay, scaleReferenceWidth)
};

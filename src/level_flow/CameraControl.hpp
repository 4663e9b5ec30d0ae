#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

class Camera;

// The camera rig: a pivot that pans over the ground, turns and tilts. The camera is its first child and zooms along
// its local depth. Panning runs on real time, zooming on game time.
class CameraControl final : public Component {
public:
    struct Limit {
        float min = 0;
        float max = 0;

        // Not `std::clamp`: far beyond the zoom range the two ends can cross.
        float Apply(float value) const { return std::max(min, std::min(value, max)); }
    };

    static inline auto& instance = ProcessWide<Ref<CameraControl>>();

    // Null, with a warning, when the scene has no main camera.
    static Camera* GetMainCam();
    static bool IsCursorOnUI();
    // Suspend and resume drag-panning while something else is dragged, if the interface asks for that.
    static void DisableScrollCursorDrag();
    static void EnableScrollCursorDrag();

    Limit GetLimitX() const;
    Limit GetLimitZ() const;
    void ApplyHorizontalLimit(float moveH, float moveV);
    void Zoom();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Validate() const override;

    bool useTouchInput = false;
    bool enableZoom = true;
    bool enableRotate = true;
    bool scrollKey = true;
    bool scrollCursorDrag = true;
    bool scrollCursorOnEdge = true;
    float scrollCursorOnEdgeTH = 10; // pixels
    bool avoidClipping = false;
    float scrollSpeed = 5; // 0 switches panning off
    float zoomSpeed = 5;
    float rotateSpeed = 1;

    bool enablePositionLimit = true;
    float minPosX = -10;
    float maxPosX = 10;
    float minPosZ = -10;
    float maxPosZ = 10;
    float minZoomDistance = 8;
    float maxZoomDistance = 30;
    float minRotateAngle = 10;
    float maxRotateAngle = 89;
    // Widens the limits as the camera comes closer, by these amounts at the nearest zoom.
    bool linkPanLimitToZoom = false;
    float limitExtX_ZOut = 10;
    float limitExtZ_ZOut = 10;

private:
    static inline auto& mainCam = ProcessWide<Ref<Camera>>();

    static void SuspendDrag(bool suspend);

    void ReadMouse();
    void RotateByMouse();
    void PanByMouse();
    void ReadTouches();
    void PanByTouch();
    void Pinch();

    bool CanDrag() const { return scrollCursorDrag && !tempDisableScrollCursorDrag; }
    bool BeginDrag();
    Vec2 TakePointerMove();
    void Pan(Vec2 move);
    void Turn(float pitch, float yaw);
    void ChangeZoom(float change);
    void EaseDepth(float depth, float rate);
    Limit Widen(Limit limit, float atNearestZoom) const;

    Ref<SceneObject> camT;
    float currentZoom = 0; // the depth that the camera eases towards; negative
    Vec2 lastMousePos;
    bool dragRotating = false;
    bool dragScrolling = false;
    bool tempDisableScrollCursorDrag = false;

    FIELDS(CameraControl, Component, useTouchInput, enableZoom, enableRotate, scrollKey, scrollCursorDrag,
           scrollCursorOnEdge, scrollCursorOnEdgeTH, avoidClipping, scrollSpeed, zoomSpeed, rotateSpeed,
           enablePositionLimit, minPosX, maxPosX, minPosZ, maxPosZ, minZoomDistance, maxZoomDistance, minRotateAngle,
           maxRotateAngle, linkPanLimitToZoom, limitExtX_ZOut, limitExtZ_ZOut)
};

#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

// Looks along its owner's forward axis. The main camera draws to the screen. One with a `pictureSize` draws a picture
// instead, and only in frames in which a `DrawList` shows it.
class Camera : public Component {
public:
    // The first running camera that is `main` and draws no picture, or null.
    static Camera* Main();

    bool DrawsPicture() const { return pictureSize.x > 0 && pictureSize.y > 0; }
    bool Sees(int layer) const;
    // The screen's size, or the picture's.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    // Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void Validate() const override;

    bool main = true;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height
    float fieldOfView = 60;     // vertical
    float nearPlane = 0.3f;     // may be negative when orthographic
    float farPlane = 1000;
    // A picture may be cleared to transparent.
    Color clearColor{0.13f, 0.18f, 0.29f};
    std::vector<int> onlyLayers; // empty: all
    std::vector<int> hiddenLayers;
    // Sets the picture's shape and its screen points; it is drawn with as many pixels as it covers.
    Vec2 pictureSize;

private:
    // Half the view's size at that distance.
    Vec2 HalfExtent(float distance) const;

    LiveLink link;

    FIELDS(Camera, Component, main, orthographic, orthographicSize, fieldOfView, nearPlane, farPlane, clearColor,
           onlyLayers, hiddenLayers, pictureSize)
};

#pragma once

#include "engine/core/Math.hpp"

// A pose relative to a parent. World values are worked out on demand and nothing is cached, so they are always
// current and batch jobs may use the transforms handed to them.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    void SetLocalRotation(const Quat& rotation) { localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    void SetLocalScale(float scale) { localScale = Vec3(scale); }

    Vec3 Position() const { return base ? base->TransformPoint(localPosition) : localPosition; }
    Quat Rotation() const { return base ? base->Rotation() * localRotation : localRotation; }
    // The product of the local scales up to the root.
    Vec3 WorldScale() const { return base ? base->WorldScale() * localScale : localScale; }
    // A world value that the transform already has leaves it untouched: the way back through the parent would move it
    // by a rounding step, and what is written every frame of a pause would never hold still.
    void SetPosition(Vec3 position) {
        if (!base) {
            localPosition = position;
        } else if (position != Position()) {
            localPosition = base->InverseTransformPoint(position);
        }
    }
    void SetRotation(const Quat& rotation) {
        if (!base) {
            localRotation = rotation;
        } else if (const Quat parent = base->Rotation(); parent * localRotation != rotation) {
            localRotation = Inverse(parent) * rotation;
        }
    }
    // Does nothing when `point` is where the transform stands.
    void LookAt(Vec3 point, Vec3 up = Direction::Up);

    Vec3 Forward() const { return Rotation() * Direction::Forward; }
    Vec3 Right() const { return Rotation() * Direction::Right; }
    Vec3 Up() const { return Rotation() * Direction::Up; }

    Vec3 TransformPoint(Vec3 local) const;
    // An axis scaled to zero gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 LocalMatrix() const { return Compose(localPosition, localRotation, localScale); }
    Mat4 WorldMatrix() const { return base ? base->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

protected:
    void SetBase(const Transform* parent, bool keepWorldPose);

private:
    const Transform* base = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
};

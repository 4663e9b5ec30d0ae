#pragma once

#include <optional>

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

// A solid that queries and presses can find while it runs. It is given in its owner's space, lies on its owner's
// layer and pushes nothing.
class Collider : public Component {
public:
    Vec3 centre;

    // How far along the ray it enters the solid; nothing when it misses or starts inside.
    virtual std::optional<float> Entry(const Ray& ray) const = 0;
    virtual bool Touches(Vec3 sphereCentre, float sphereRadius) const = 0;

    // In the order they were enabled.
    static inline auto& enabledColliders = ProcessWide<LiveList<Collider>>();

    void OnEnabled() override { enabledColliders.Add(*this, link); }
    void OnDisabled() override { enabledColliders.Remove(link); }

private:
    LiveLink link;

    FIELDS(Collider, Component, centre)
};

// A size of zero along one axis makes a flat tile.
class HitBox final : public Collider {
public:
    Vec3 size{1, 1, 1};

    std::optional<float> Entry(const Ray& ray) const override;
    bool Touches(Vec3 sphereCentre, float sphereRadius) const override;

    FIELDS(HitBox, Collider, size)
};

// It stays round, growing with the largest of its owner's scales.
class HitSphere final : public Collider {
public:
    float radius = 0.5f;

    std::optional<float> Entry(const Ray& ray) const override;
    bool Touches(Vec3 sphereCentre, float sphereRadius) const override;

private:
    float WorldRadius() const;

    FIELDS(HitSphere, Collider, radius)
};

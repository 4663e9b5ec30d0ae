#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/scene/Component.hpp"
#include "foundation/sound/SoundName.hpp"
#include "units/combat/AttackInfo.hpp"

class LineRenderer;
class TrailRenderer;

// The visible shot between a unit and its target. It comes from the object pool, is stepped by the shots' batch and
// goes back when it hits. If its target goes first, it flies on to the last known point and does no harm.
class ShootObject final : public Component {
public:
    enum class Kind { Projectile, Beam, Effect, Lightning };
    NESTED_ENUM_NAMES(Kind, Projectile, Beam, Effect, Lightning)

    // Where a projectile is heading in this frame.
    struct Course {
        Vec3 direction;
        float distance = 0;
    };

    // Carries the attack to its target. When that is gone already, the shot goes straight back to the pool.
    void InitShoot(AttackInfo aInfo, SceneObject& shootP);
    // For show only: at a unit, or at the point where one was.
    void InitShoot(Unit& tUnit, SceneObject& shootP);
    void InitShoot(Vec3 lastPoint, SceneObject& shootP);

    // The batch's three steps. Only the second, which reads nothing but this shot, may run on a worker.
    void UpdateTargetPosAndUnit();
    Course Steer(double now) const;
    void DoUpdate(const Course& course);

    void Hit(Vec3 hitPos);

    // The pitch, in degrees, at which a barrel throws this shot; negative is upwards.
    float GetElevationAngle(Vec3 sPos, Vec3 tPos) const;
    // The planned flight time and the height of this flight's arc.
    float Eta() const { return eta; }
    float EffEvalution() const { return effElevation; }
    Vec3 GetPos() const;
    Quat GetRot() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Kind type = Kind::Projectile;
    bool attachToShootPoint = false;
    float aimCooldown = 0; // how long the shooter's aim rests after the shot
    VisualObject effectShoot;
    VisualObject effectHit;
    SoundName shootSound = SoundName::MaxValue;
    SoundName hitSound = SoundName::MaxValue;

    // A projectile's arc grows from nothing at half `falloffRange` to `elevation` at one and a half.
    float speed = 10;
    float elevation = 2;
    float falloffRange = 1;
    std::vector<Ref<TrailRenderer>> trailList;

    std::vector<Ref<LineRenderer>> lines;
    float beamDuration = 0.5f;
    float startWidth = 0.25f;

    float effectDuration = 0.5f;

    // The renderers of a bolt share `timeOfZap`. Its last stretch, up to `maxLgtDist`, is straight.
    std::vector<Ref<LineRenderer>> lightningRenderers;
    float timeOfZap = 0.25f;
    float lightningWidth = 0.15f;
    float arcLength = 0.5f;
    float arcVariation = 1;
    float lightningInaccuracy = 0.5f;
    float randomRange = 1.5f;
    float maxLgtDist = 1.5f;

private:
    friend class ShootObjectJobHandle;

    static constexpr std::size_t MaxBoltPoints = 64;

    void Launch(Unit* tUnit, SceneObject& shootP);
    void UpdateTargetPos();
    float ArcHeight(float distance) const;
    float Age() const;
    // The point on the target's surface that faces the shot.
    Vec3 ModifyTargetPosWithTgtRadius() const;
    void LeaveBatch();

    void Fly(const Course& course);
    void Shine();
    void Zap();
    void DrawBolt(std::vector<Vec3>& points, Vec3 end);
    Vec3 Randomize(Vec3 v, float deviation);

    std::optional<AttackInfo> attackInfo;
    Ref<Unit> tgtUnit;
    Vec3 targetPos;
    float tgtRadius = 0;
    double shootTime = 0;
    float eta = 1;
    float effElevation = 1;
    float zapTimer = 0;
    bool live = false;
    RandomStream jitter;
    LiveLink link;

    FIELDS(ShootObject, Component, type, attachToShootPoint, aimCooldown, effectShoot, effectHit, shootSound, hitSound,
           speed, elevation, falloffRange, trailList, lines, beamDuration, startWidth, effectDuration,
           lightningRenderers, timeOfZap, lightningWidth, arcLength, arcVariation, lightningInaccuracy, randomRange,
           maxLgtDist)
};

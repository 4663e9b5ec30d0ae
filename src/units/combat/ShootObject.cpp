/*
 * Takes a pooled shot from launch to hit. The `InitShoot` overloads set the attack and target and
 * share `Launch`, which joins the batch. Each frame the batch refreshes the target point, computes
 * a course with `Steer` and passes it to `DoUpdate`, which moves or draws the shot by its kind.
 * All kinds end in `Hit`, which leaves the batch, delivers the attack if the target still stands
 * and returns the object to the pool.
 */
#include "units/combat/ShootObject.hpp"

#include <bit>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "units/Unit.hpp"
#include "units/batches/SingletonHolder.hpp"

using Quillon::Sound::SoundManager;

namespace {

constexpr float LostTargetRadius = 0.1f;

void KeepAssigned(std::vector<Ref<LineRenderer>>& renderers, std::string_view warning) {
    // Empty references go here once, so the later loops can use each renderer without a check.
    std::erase(renderers, nullptr);
    if (renderers.empty()) LogWarning("{}", warning);
}

} // namespace

void ShootObject::OnCreated() {
    if (type == Kind::Beam) KeepAssigned(lines, "Beam type shoot-object hasn't been assigned any LineRenderer");
    if (type != Kind::Lightning) return;
    KeepAssigned(lightningRenderers, "Lightning type shoot-object hasn't been assigned any LineRenderer");
    for (const Ref<LineRenderer>& bolt : lightningRenderers) {
        bolt->startWidth = bolt->endWidth = lightningWidth;
        // `DrawBolt` stays within this many points, so redrawing a bolt does not have to grow the
        // vector.
        bolt->points.reserve(MaxBoltPoints);
    }
}

void ShootObject::OnEnabled() {
    // The pool hands the same object out again, so a trail from an earlier flight has to be
    // cleared.
    for (const Ref<TrailRenderer>& trail : trailList) {
        if (trail) trail->Clear();
    }
}

// A shot that hangs on a tower goes down with it.
void ShootObject::OnDisabled() {
    LeaveBatch();
}

void ShootObject::InitShoot(AttackInfo aInfo, SceneObject& shootP) {
    const Ref<Unit> target = aInfo.tgtUnit;
    if (!target || target->IsGone()) return ObjectPoolManager::Unspawn(Owner());
    attackInfo = std::move(aInfo);
    Launch(target.Get(), shootP);
}

void ShootObject::InitShoot(Unit& tUnit, SceneObject& shootP) {
    // A reused shot may still hold an attack: one whose target went first was never spent, and
    // moving from an optional does not empty it.
    attackInfo.reset();
    Launch(&tUnit, shootP);
}

void ShootObject::InitShoot(Vec3 lastPoint, SceneObject& shootP) {
    attackInfo.reset();
    // Set before `Launch`, which leaves the point alone when there is no unit.
    targetPos = lastPoint;
    Launch(nullptr, shootP);
}

void ShootObject::Launch(Unit* tUnit, SceneObject& shootP) {
    if (attachToShootPoint || type == Kind::Beam || type == Kind::Lightning) Owner().SetParent(&shootP);
    tgtUnit = tUnit;
    // The flight time, arc and first rotation below are all worked out from this point, so it must
    // be fresh.
    UpdateTargetPos();
    shootTime = Time::Now();
    live = true;
    SingletonHolder::Get().shootObjectJobHandle->AddBulletToHandle(*this);

    switch (type) {
        case Kind::Projectile: {
            const float distance = Distance(GetPos(), targetPos);
            // A distance of 20 at speed 10 plans a flight of 2 seconds.
            eta = distance / speed;
            effElevation = ArcHeight(distance);
            Owner().SetRotation(LookRotation(Steer(shootTime).direction));
            break;
        }
        case Kind::Beam:
            for (const Ref<LineRenderer>& line : lines) line->points.assign(2, GetPos());
            break;
        case Kind::Effect: Owner().LookAt(targetPos); break;
        case Kind::Lightning:
            zapTimer = timeOfZap;
            // The bolt draws from a stream of its own, seeded by launch time and x position, so
            // its flicker takes nothing from the shared random numbers.
            jitter = RandomStream(std::bit_cast<std::uint64_t>(shootTime) + std::bit_cast<std::uint32_t>(GetPos().x));
            // A single point makes `Zap` draw the bolt on its first step, even while no game time
            // passes.
            for (const Ref<LineRenderer>& bolt : lightningRenderers) bolt->points.assign(1, GetPos());
            break;
    }
    effectShoot.Spawn(GetPos(), GetRot());
    SoundManager::PlaySound(shootSound);
}

void ShootObject::UpdateTargetPosAndUnit() {
    // Dropping the unit freezes `targetPos` at its last value and keeps `Hit` from applying the
    // attack.
    if (tgtUnit && tgtUnit->IsGone()) tgtUnit = nullptr;
    UpdateTargetPos();
}

void ShootObject::UpdateTargetPos() {
    const Unit* target = tgtUnit.Get();
    if (target) targetPos = target->GetTargetPoint();
    tgtRadius = target ? target->unitRadius : LostTargetRadius;
}

// The aim point starts high and sinks to the target over the planned flight time, which bends the flight into an arc.
ShootObject::Course ShootObject::Steer(double now) const {
    // With an `eta` of 2 and 0.5 s gone, `left` is 0.75, so an arc of 2 aims 1.5 above the target.
    // After the planned time it stays 0, and a shot chasing a moving target flies straight at it.
    const float left = eta > 0 ? 1 - std::min(static_cast<float>(now - shootTime) / eta, 1.f) : 0;
    const Vec3 way = targetPos + Direction::Up * (left * effElevation) - GetPos();
    return {Normalized(way), Length(way)};
}

void ShootObject::DoUpdate(const Course& course) {
    // An earlier shot's hit in the same pass can have ended this one, which is still among the
    // gathered flights.
    if (!live) return;
    switch (type) {
        case Kind::Projectile: return Fly(course);
        case Kind::Beam: return Shine();
        case Kind::Lightning: return Zap();
        case Kind::Effect:
            if (Age() > effectDuration) Hit(ModifyTargetPosWithTgtRadius());
    }
}

void ShootObject::Hit(Vec3 hitPos) {
    if (!live) return;
    // Leaving first clears `live`, so a second `Hit` set off by the attack below returns at once.
    LeaveBatch();
    effectHit.Spawn(hitPos);
    SoundManager::PlaySound(hitSound);
    if (attackInfo && tgtUnit) tgtUnit->ApplyAttack(std::move(*attackInfo));
    ObjectPoolManager::Unspawn(Owner());
}

void ShootObject::LeaveBatch() {
    live = false;
    // `Get` would throw without a holder, but a shot can also be disabled when the holder is gone.
    if (SingletonHolder* batches = SingletonHolder::Instance()) batches->shootObjectJobHandle->RemoveBullet(*this);
}

void ShootObject::Fly(const Course& course) {
    if (course.distance <= tgtRadius) return Hit(GetPos());
    Owner().SetRotation(LookRotation(course.direction));
    // The step is capped at the distance left, so a fast shot lands on the aim point instead of
    // passing it; the hit follows on a later frame.
    Owner().SetPosition(GetPos() + course.direction * std::min(Time::Delta() * speed, course.distance));
}

void ShootObject::Shine() {
    const Vec3 end = ModifyTargetPosWithTgtRadius();
    const float left = beamDuration - Age();
    // Returning here also keeps a `beamDuration` of 0 out of the division below.
    if (left <= 0) return Hit(end);
    for (const Ref<LineRenderer>& line : lines) {
        line->points = {GetPos(), end};
        line->widthMultiplier = startWidth * Clamp01(left / beamDuration);
    }
}

// A bolt flickers as game time passes. While none passes it holds still, unless its ends have moved.
void ShootObject::Zap() {
    const Vec3 end = ModifyTargetPosWithTgtRadius();
    for (const Ref<LineRenderer>& bolt : lightningRenderers) {
        const std::vector<Vec3>& points = bolt->points;
        const bool holds = points.size() >= 2 && points.front() == GetPos() && points.back() == end;
        if (Time::Delta() > 0 || !holds) DrawBolt(bolt->points, end);
    }
    // The renderers use up the time together: 0.25 s shared by five bolts lasts 0.05 s. An empty
    // list counts as one, so the shot still ends.
    zapTimer -= Time::Delta() * static_cast<float>(std::max<std::size_t>(lightningRenderers.size(), 1));
    if (zapTimer <= 0) Hit(end);
}

void ShootObject::DrawBolt(std::vector<Vec3>& points, Vec3 end) {
    points.assign(1, GetPos());
    // The cap ends a walk whose random steps never come near the target. It stops at 63 points,
    // which leaves room for the end point.
    while (Distance(points.back(), end) > maxLgtDist && points.size() + 1 < MaxBoltPoints) {
        const Vec3 direction = Randomize(Normalized(end - points.back()), lightningInaccuracy);
        // A variation of 0.4 with an `arcLength` of 0.5 gives stretches between 0.2 and 0.5.
        points.push_back(points.back() + direction * jitter.Range(arcLength * arcVariation, arcLength));
    }
    points.push_back(end);
}

Vec3 ShootObject::Randomize(Vec3 v, float deviation) {
    for (int axis = 0; axis < 3; ++axis) v[axis] += jitter.Range(-randomRange, randomRange) * deviation;
    return Normalized(v);
}

float ShootObject::GetElevationAngle(Vec3 sPos, Vec3 tPos) const {
    const float distance = Distance(sPos, tPos);
    // An arc of 2 over a distance of 20 gives about -5.7 degrees.
    return type == Kind::Projectile ? -std::atan2(ArcHeight(distance), distance) * RadToDeg : 0;
}

float ShootObject::ArcHeight(float distance) const {
    // With a `falloffRange` of 10 and an `elevation` of 2, the arc is 0 up to distance 5, 1 at 10
    // and 2 from 15 on. A range of 0 or less gives the full arc and avoids the division.
    return falloffRange > 0 ? elevation * Clamp01((distance - falloffRange / 2) / falloffRange) : elevation;
}

float ShootObject::Age() const {
    // Subtracting as doubles before narrowing keeps short ages exact late in a long battle.
    return static_cast<float>(Time::Now() - shootTime);
}

Vec3 ShootObject::ModifyTargetPosWithTgtRadius() const {
    return targetPos + Normalized(GetPos() - targetPos) * tgtRadius;
}

Vec3 ShootObject::GetPos() const {
    return Owner().Position();
}

Quat ShootObject::GetRot() const {
    return Owner().Rotation();
}

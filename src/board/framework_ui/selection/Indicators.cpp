/*
 * Draws the attack range of one unit as a line, and turns a marker's particles. `Show` stores the
 * unit and builds the points at once; `OnFrame` rebuilds them only if the unit was a preview when
 * it was shown, and hides the object once the unit is gone. `CreatePoints` writes absolute
 * positions, so it relies on the world space that `OnCreated` sets.
 */
#include "board/framework_ui/selection/Indicators.hpp"

#include "engine/animation/ParticleEmitter.hpp"
#include "engine/core/Errors.hpp"
#include "engine/render/LineRenderer.hpp"
#include "units/Unit.hpp"

namespace {

constexpr float WidthPerRadius = 0.25f;

} // namespace

void RangeIndicator::Show(Unit& unit) {
    activeUnit = unit;
    refreshEveryFrame = unit.IsPreview();
    CreatePoints();
    Owner().SetActive(true);
}

void RangeIndicator::Hide() {
    activeUnit = nullptr;
    Owner().SetActive(false);
}

void RangeIndicator::OnCreated() {
    LineRenderer& line = *Owner().Get<LineRenderer>();
    line.worldSpace = line.flat = true;
    if (!activeUnit) Hide();
}

void RangeIndicator::OnFrame() {
    if (!activeUnit) {
        Hide();
    } else if (refreshEveryFrame) {
        CreatePoints();
    }
}

void RangeIndicator::Validate() const {
    if (!Owner().Get<LineRenderer>()) throw ContentError("a range indicator needs a LineRenderer");
    // `CreatePoints` divides by a segment count derived from this, and a limit of 0 would make
    // that count 0.
    if (maxSegmentCount < 1) throw ContentError("maxSegmentCount must be positive");
}

void RangeIndicator::CreatePoints() {
    const Targeting& targeting = activeUnit->targeting;
    float fov = 360;
    float angle = 0;
    if (targeting.UseDirectionalTargeting()) {
        fov = targeting.targetingFov;
        // The arc is centred on the targeting direction: a heading of 90 with a field of view of
        // 60 starts at 60 and ends at 120.
        angle = EulerAngles(activeUnit->Owner().Rotation() * Euler(0, targeting.targetingDir, 0)).y - fov / 2;
    }
    // Rounded up, so that a narrow arc keeps the ring's smoothness: with 50 per ring, 90 degrees
    // give 12.5 and so 13 segments.
    const auto segments = static_cast<int>(std::ceil(fov * static_cast<float>(maxSegmentCount) / 360));
    const float radius = activeUnit->GetAttackRange();

    LineRenderer& line = *Owner().Get<LineRenderer>();
    line.startWidth = line.endWidth = radius * WidthPerRadius;
    // The outer edge of the line lies on the range.
    const float middle = radius - line.startWidth / 2;
    const Vec3 centre = activeUnit->GetPos();
    Owner().SetPosition(centre);
    line.points.clear();
    // One point more than there are segments; on a full ring the last falls on the first and
    // closes it.
    for (int i = 0; i <= segments; ++i) {
        const float heading = (angle + static_cast<float>(i) * fov / static_cast<float>(segments)) * DegToRad;
        line.points.push_back(centre + middle * Vec3(std::sin(heading), 0, std::cos(heading)));
    }
}

void SelectIndicator::OnEnabled() {
    if (auto* particles = Owner().Get<ParticleEmitter>()) {
        particles->SetStartRotation(EulerAngles(Owner().Rotation()).y);
        particles->Play();
    }
}

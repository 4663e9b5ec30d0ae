/*
 * Works out a particle's whole state at a given age from scratch, so nothing is stored between
 * frames. The random stream comes by value, and the same stream therefore repeats the same draws
 * at each age. The order and number of draws decide what each one means: life, launch, speed,
 * phase, size, rotation, spin, then colour.
 */
#include "engine/animation/ParticleStyle.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/ParticleRenderer.hpp"

namespace {

Vec3 Level(float turns) {
    return {std::cos(turns * 2 * Pi), 0, std::sin(turns * 2 * Pi)};
}

// A direction evenly spread over the cap of the sphere above `lowestY`.
Vec3 Upwards(RandomStream& random, float lowestY) {
    // Bands of equal height on a sphere have equal area, so an even draw of y spreads evenly. At y
    // = 0.6 the level part is 0.8 long.
    const float y = random.Range(lowestY, 1.f);
    return Level(random.Value()) * std::sqrt(1 - y * y) + Direction::Up * y;
}

Ray Launch(const ParticleStyle& style, RandomStream& random, float turn) {
    const auto outwards = [&](Vec3 direction, float share) { return Ray{direction * style.radius * share, direction}; };
    const float depth = random.Value();
    switch (style.shape) {
        // Volume grows with the cube of the radius, hence the cube root: a depth of 0.125 lands
        // halfway out. A disc's area needs the square root, where 0.25 does.
        case EmitterShape::Sphere: return outwards(Upwards(random, -1), std::cbrt(depth));
        case EmitterShape::Dome: return outwards(Upwards(random, 0), std::cbrt(depth));
        case EmitterShape::Disc: return outwards(Level(random.Value()), std::sqrt(depth));
        case EmitterShape::Ring: return outwards(Level(turn), 1);
        case EmitterShape::Cone:
            return {Level(random.Value()) * style.radius * std::sqrt(depth),
                    Upwards(random, std::cos(style.coneAngle * DegToRad))};
        case EmitterShape::Box: break;
    }
    return {(Vec3{random.Value(), random.Value(), depth} - 0.5f) * style.box, Direction::Up};
}

} // namespace

bool ParticleStyle::Evaluate(RandomStream random, float turn, float age, const EmitterPose& pose,
                             ParticleQuad& quad) const {
    const auto draw = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    const float lifeShare = age / draw(life);
    if (lifeShare >= 1) return false;

    const Ray launch = Launch(*this, random, turn);
    const Vec3 startVelocity = launch.direction * draw(speed) + velocity;
    // The closed forms of a flight against a drag in proportion to the velocity.
    const float slowing = std::exp(-drag * age);
    // Without drag the quotient would be 0 / 0, so its limit, the age, is used. With a drag of 2
    // at age 1, a particle coasts 0.43 of its starting velocity.
    const float coasted = drag > 0 ? (1 - slowing) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const float phase = random.Value();
    const Vec3 wander = Level(phase + age * 0.3f) * sway;
    const Quat rotation = orbit == 0 ? pose.rotation : pose.rotation * AngleAxis(orbit * age, Direction::Up);

    const Vec3 flight = rotation * (launch.origin + startVelocity * coasted + wander);
    // Gravity is added after the rotation, so a tilted emitter still drops its particles straight
    // down.
    quad.position = pose.position + (flight - Direction::Up * gravity * fallen) * pose.scale;
    quad.heading = rotation * startVelocity * slowing - Direction::Up * gravity * coasted;
    const float facing = flutter == 0 ? 1 : std::abs(Level(phase + age * flutter).x);
    quad.size = Vec2(aspect * facing, 1) * draw(size) * sizeOverLife.At(lifeShare, 1) * pose.scale;
    quad.angle = draw(startRotation);
    // A statement of its own, because the operands of one sum may be evaluated in either order,
    // which would swap the two draws.
    quad.angle += draw(spin) * age;
    quad.color = colorOverLife.At(lifeShare);
    // Drawn last, so giving a style colours leaves its other draws unchanged.
    if (!colors.empty()) quad.color = quad.color * colors[random.Range(0, static_cast<int>(colors.size()))];
    return true;
}

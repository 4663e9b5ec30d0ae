#pragma once

#include <vector>

#include "engine/animation/Keys.hpp"

class RandomStream;
struct ParticleQuad;

// Where particles start and which way they fly. `Sphere`, `Dome` (its upper half) and the level `Disc` are filled and
// fly outwards, as does a `Ring`, which spaces a burst evenly round its rim. `Cone` flies up from a disc, and `Box` up
// from anywhere inside it.
enum class EmitterShape { Sphere, Dome, Disc, Ring, Cone, Box };
ENUM_NAMES(EmitterShape, Sphere, Dome, Disc, Ring, Cone, Box)

// Where an emitter stands. Every length of its particles is multiplied by `scale`.
struct EmitterPose {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

// The whole life of a particle, as a function of its random draws and its age. A `Vec2` is a range to draw from.
struct ParticleStyle {
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1, 1, 1};

    Vec2 life{1, 1};
    Vec2 speed;
    // Added to the starting velocity.
    Vec3 velocity;
    // Pulls down the world's y.
    float gravity = 0;
    // Its velocity falls by a factor of e in 1 / drag seconds.
    float drag = 0;
    // Degrees a second about the emitter's y.
    float orbit = 0;
    // How far it wanders to and fro.
    float sway = 0;

    Vec2 size{1, 1};
    // Width over height.
    float aspect = 1;
    Keys<float> sizeOverLife;
    // Degrees, and degrees a second.
    Vec2 startRotation;
    Vec2 spin;
    // Turns a second about its own height, like falling paper.
    float flutter = 0;
    // One is drawn; none is white.
    std::vector<Color> colors;
    Keys<Color> colorOverLife;

    // False once the particle is dead. `turn` is its place in its burst, from 0 to 1.
    bool Evaluate(RandomStream random, float turn, float age, const EmitterPose& pose, ParticleQuad& quad) const;

    RECORD_FIELDS(ParticleStyle, shape, radius, coneAngle, box, life, speed, velocity, gravity, drag, orbit, sway, size,
                  aspect, sizeOverLife, startRotation, spin, flutter, colors, colorOverLife)
};

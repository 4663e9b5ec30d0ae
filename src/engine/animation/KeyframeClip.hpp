#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keys.hpp"
#include "engine/content/Asset.hpp"

// What a clip does to one object, on top of the pose and colour that the object has anyway. Key times are fractions of
// the clip's length.
struct Track {
    // Below the animator's object; empty is that object. A look without such a part ignores the track.
    std::string path;
    Keys<Vec3> position; // added
    Keys<Vec3> rotation; // Euler degrees about the object's own axes
    Keys<Vec3> scale;    // multiplied
    Keys<Color> tint;    // multiplied into every mesh, sprite and widget at or below the object
    Keys<float> flash;   // whitens the meshes among them
    Keys<float> active;  // on from 0.5; for parts that are only drawn

    RECORD_FIELDS(Track, path, position, rotation, scale, tint, flash, active)
};

class KeyframeClip : public Asset {
public:
    float Length() const { return length; }
    void Validate() const override;

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;

    FIELDS(KeyframeClip, Asset, length, loop, tracks)
};

/*
 * Rejects a clip whose length is not above 0, which a looping playhead divides by, or whose key
 * times are miscounted or unsorted.
 */
#include "engine/animation/KeyframeClip.hpp"

void KeyframeClip::Validate() const {
    if (length <= 0) throw ContentError("a clip's length must be above 0");
    for (const Track& track : tracks) {
        track.position.Check();
        track.rotation.Check();
        track.scale.Check();
        track.tint.Check();
        track.flash.Check();
        track.active.Check();
    }
}

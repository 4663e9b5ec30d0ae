/*
 * Registers the clip, source and listener types with the scene's type registry together.
 */
#include "engine/audio/AudioTypes.hpp"

#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundListener.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/scene/RegisterTypes.hpp"

void RegisterAudioTypes() {
    RegisterTypes<SoundClip, SoundSource, SoundListener>();
}
